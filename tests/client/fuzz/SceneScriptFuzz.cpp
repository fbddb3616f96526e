// Scene scripts are given on the command line: any text parses to lines or names its first bad line.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/SceneScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    tessel::SceneScript script = tessel::SceneScript::Parse(in);
    if (!script.ok() && (!script.lines.empty() || script.errorLine <= 0)) std::abort();
    for (const auto& line : script.lines)
        if (line.kind == tessel::SceneLine::Kind::Wait && (line.seconds < 0 || line.seconds > 600))
            std::abort();
    return 0;
}
