// tessel-bundle: packs files into one bundle (the engine's container, see engine/assets/BundleFormat.h)
// and lists what a bundle holds.
//
//   tessel-bundle pack OUT.bundle [-C DIR] PATH...   PATH: a file or folder inside DIR (default: "."); each
//                                                    file is stored under its path relative to DIR
//   tessel-bundle list BUNDLE                        one line per file: size, kind, name
//
// Exit status: 0 done, 1 a file could not be read or written or the bundle is damaged, 2 bad usage.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tessel-bundle pack OUT.bundle [-C DIR] PATH...\n"
                 "       tessel-bundle list BUNDLE\n");
    return 2;
}

// A file's bytes, or false with "PATH: cannot be read: why" said. Only a regular file of bounded size is
// read: a device or a FIFO would never end.
bool ReadFile(const fs::path& path, std::vector<uint8_t>* out) {
    std::string why;
    std::optional<std::string> text = engine::Files::ReadInputFile(path.string(), &why);
    if (!text) {
        std::fprintf(stderr, "tessel-bundle: %s: cannot be read: %s\n",
                     engine::Log::Printable(path.string()).c_str(), why.c_str());
        return false;
    }
    out->assign(text->begin(), text->end());
    return true;
}

// The files under `path` (itself when it is not a folder), in name order so that a bundle is the same on
// every run. False when there is nothing of that name.
bool Collect(const fs::path& path, std::vector<fs::path>* out) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        if (!fs::exists(fs::symlink_status(path, ec))) return false;
        out->push_back(path);  // read as it is: whatever is not a regular file is refused then
        return true;
    }
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) found.push_back(it->path());
    if (ec) return false;
    std::sort(found.begin(), found.end());
    out->insert(out->end(), found.begin(), found.end());
    return true;
}

int Pack(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    fs::path out = args[0];
    fs::path root = ".";
    std::vector<std::string> inputs;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "-C") {
            if (++i >= args.size()) return Usage();
            root = args[i];
        } else {
            inputs.push_back(args[i]);
        }
    }
    if (inputs.empty()) return Usage();
    engine::BundleWriter writer;
    for (const std::string& input : inputs) {
        std::vector<fs::path> files;
        if (!Collect(root / input, &files)) {
            std::fprintf(stderr, "tessel-bundle: %s: no such file or folder in %s\n",
                         engine::Log::Printable(input).c_str(),
                         engine::Log::Printable(root.string()).c_str());
            return 1;
        }
        for (const fs::path& file : files) {
            std::string name = file.lexically_relative(root).generic_string();
            std::vector<uint8_t> bytes;
            if (!ReadFile(file, &bytes)) return 1;
            if (!writer.Add(name, std::move(bytes))) return 1;  // the writer said why
        }
    }
    std::vector<uint8_t> bytes = writer.Build();
    std::ofstream o(out, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    o.close();
    if (!o) {
        std::fprintf(stderr, "tessel-bundle: %s: cannot be written\n",
                     engine::Log::Printable(out.string()).c_str());
        return 1;
    }
    std::printf("%zu files, %zu bytes: %s\n", writer.count(), bytes.size(),
                engine::Log::Printable(out.string()).c_str());
    return 0;
}

int List(const std::vector<std::string>& args) {
    if (args.size() != 1) return Usage();
    std::vector<uint8_t> bytes;
    if (!ReadFile(args[0], &bytes)) return 1;
    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes), args[0]);
    if (!bundle) return 1;  // the engine logged why
    for (const auto& e : bundle->entries()) {
        std::string kind = "file";
        engine::AssetLoader loader;
        if (e.extension == engine::kSceneExtension)
            kind = "scene";
        else if (engine::AssetLoaders::Find(e.extension, typeid(engine::Asset), &loader))
            kind = loader.typeName;
        std::printf("%10llu  %-12s  %s\n", static_cast<unsigned long long>(e.size), kind.c_str(),
                    engine::Log::Printable(e.fileName).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    std::string command = args[0];
    args.erase(args.begin());
    if (command == "pack") return Pack(args);
    if (command == "list") return List(args);
    return Usage();
}
