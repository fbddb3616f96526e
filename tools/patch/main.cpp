// tessel-patch: makes the patch file of one resource path, as the update service hands it out.
//
//   tessel-patch [--out DIR] [--version N] RESOURCE_PATH FILE     the file that replaces the resource: stored
//                                                                  as RESOURCE_PATH + the file's extension
//   tessel-patch [--out DIR] [--version N] SCENE FOLDER            a scene bundle: every file under FOLDER by
//                                                                  its relative path; it must hold the scene
//
// Writes the bundle to DIR (default ".") under the resource's downloaded-file name ("Texts/notice" gives
// "Texts_!_notice") and prints, one per line:
//
//   file: DIR/Texts_!_notice
//   md5: 32 lower-case hex digits
//   size: bytes
//   entry: {"Texts_!_notice":{"Version":N,"Size":bytes,"MD5":"..."}}    (a member of a reply's "Patches")
//
// Exit status: 0 done, 1 a file could not be read or written or is not a resource kind, 2 bad usage.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "framework/json/JToken.h"
#include "framework/resources/ResManager.h"
#include "framework/security/MD5Util.h"
#include "framework/update/Patch.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tessel-patch [--out DIR] [--version N] RESOURCE_PATH FILE\n"
                 "       tessel-patch [--out DIR] [--version N] SCENE FOLDER\n");
    return 2;
}

// Names in the message may come from the command line or a folder: their control bytes are written out.
int Fail(const std::string& message) {
    std::fprintf(stderr, "tessel-patch: %s\n", engine::Log::Printable(message).c_str());
    return 1;
}

// A file's bytes, or false with "PATH: cannot be read: why" said. Only a regular file of bounded size is
// read: a device or a FIFO would never end.
bool ReadFile(const fs::path& path, std::vector<uint8_t>* out) {
    std::string why;
    std::optional<std::string> text = engine::Files::ReadInputFile(path.string(), &why);
    if (!text) {
        Fail(path.string() + ": cannot be read: " + why);
        return false;
    }
    out->assign(text->begin(), text->end());
    return true;
}

// The scene bundle's files in name order, so that the same folder always gives the same bundle.
bool AddFolder(const fs::path& folder, engine::BundleWriter* writer) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) return false;
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::vector<uint8_t> bytes;
        if (!ReadFile(file, &bytes)) return false;
        if (!writer->Add(file.lexically_relative(folder).generic_string(), std::move(bytes))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    fs::path outDir = ".";
    int version = 1;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) {
            outDir = args[++i];
        } else if (args[i] == "--version" && i + 1 < args.size()) {
            try {
                version = std::stoi(args[++i]);
            } catch (const std::exception&) {
                return Usage();
            }
        } else if (args[i].rfind("--", 0) == 0) {
            return Usage();
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return Usage();
    const std::string resourcePath = positional[0];
    const fs::path input = positional[1];
    if (!engine::AssetPath::IsSafe(resourcePath))
        return Fail("'" + resourcePath + "' is not a resource path");
    const std::string patchName = ResManager::DownloadedFileName(resourcePath);
    if (!Tessel::Update::Patch::IsPlainFileName(patchName))
        return Fail("'" + resourcePath + "' gives no patch name");

    engine::BundleWriter writer;
    std::error_code ec;
    if (fs::is_directory(input, ec)) {
        if (!AddFolder(input, &writer)) return 1;
    } else {
        std::vector<uint8_t> bytes;
        if (!ReadFile(input, &bytes)) return 1;
        auto [stem, extension] = engine::AssetLoaders::Split(input.filename().string());
        if (extension.empty()) return Fail(input.string() + ": not a kind of file the game loads");
        if (!writer.Add(resourcePath + extension, std::move(bytes))) return 1;  // the writer said why
    }
    std::vector<uint8_t> bundle = writer.Build();

    // A folder must give the scene it is named after, or the game would never find it.
    if (fs::is_directory(input, ec)) {
        engine::Log::SetConsole(true);
        auto opened = engine::AssetBundle::LoadFromMemory(bundle, patchName);
        bool hasScene = false;
        for (const std::string& scene : opened ? opened->GetAllScenePaths() : std::vector<std::string>{})
            hasScene = hasScene || engine::AssetPath::LastPart(scene) == resourcePath;
        if (!hasScene) return Fail(input.string() + ": holds no scene named " + resourcePath);
    }

    fs::create_directories(outDir, ec);
    const fs::path out = outDir / patchName;
    std::ofstream o(out, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
    o.close();
    if (!o) return Fail(out.string() + ": cannot be written");

    const std::string md5 = Tessel::Security::MD5Util::GetMD5(std::span<const uint8_t>(bundle));
    Tessel::Data::Json::JObject entry;
    entry.Add(patchName, Tessel::Update::Patch(version, static_cast<float>(bundle.size()), md5).ToJObject());
    std::printf("file: %s\nmd5: %s\nsize: %zu\nentry: %s\n", engine::Log::Printable(out.string()).c_str(),
                md5.c_str(), bundle.size(), entry.ToString().c_str());
    return 0;
}
