// tessel-match: command line, window or headless run.

#include <cstdio>
#include <filesystem>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    tessel::ParseResult parsed = tessel::ParseCommandLine(argc, argv);
    // When parsing asks to exit, no GameApp is built; the message goes to stdout for code 0 and to
    // stderr otherwise.
    if (parsed.exit) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    tessel::GameApp app(parsed.options);
    return app.Run();
}
