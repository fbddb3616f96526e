// Child process for the kill test: sets preference keys in a loop and reports each finished step on stdout.
// Usage: prefs_child <data dir> <first step>
// Step i writes "int<k>" = i, "float<k>" = i + 0.5 and "text<k>" = "v<i>" with k = i % 10, then prints i.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: prefs_child <data dir> <first step>\n");
        return 2;
    }
    engine::Application::SetPersistentDataPath(argv[1]);
    int step = std::atoi(argv[2]);
    for (;; ++step) {
        std::string k = std::to_string(step % 10);
        engine::PlayerPrefs::SetInt("int" + k, step);
        engine::PlayerPrefs::SetFloat("float" + k, static_cast<float>(step) + 0.5f);
        engine::PlayerPrefs::SetString("text" + k, "v" + std::to_string(step));
        // Unbuffered, so a line in the pipe means the step had finished.
        std::string line = std::to_string(step) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
    }
}
