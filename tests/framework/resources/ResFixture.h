#pragma once
// A headless game with its own built-in resources, streaming assets and download folder, for the tests of
// the patched-first resources and the update flow.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/BundleWriter.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "framework/resources/ResManager.h"
#include "tests/framework/TestKeys.h"

namespace restest {

inline std::vector<uint8_t> Bytes(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

/// A bundle of files by stored name ("Texts/hello.txt").
inline std::vector<uint8_t> Bundle(const std::vector<std::pair<std::string, std::string>>& files) {
    engine::BundleWriter w;
    for (auto& [name, content] : files) EXPECT_TRUE(w.Add(name, Bytes(content))) << name;
    return w.Build();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ResFixture : public ::testing::Test {
protected:
    ResFixture() : previousStreaming_(engine::Application::streamingAssetsPath()) {
        engine::Application::SetStreamingAssetsPath((keys.dir() / "StreamingAssets").string());
        std::filesystem::create_directories(keys.dir() / "StreamingAssets");
    }
    ~ResFixture() override { engine::Application::SetStreamingAssetsPath(previousStreaming_); }

    /// A built-in resource file, named with its extension ("Texts/hello.txt").
    void WriteBuiltIn(const std::string& fileName, std::string_view content) {
        WriteFile(keys.dir() / fileName, content);
    }
    void WriteStreaming(const std::string& fileName, std::string_view content) {
        WriteFile(keys.dir() / "StreamingAssets" / fileName, content);
    }
    std::filesystem::path DownloadDir() const { return ResManager::FullDownloadDir(); }
    /// A file in the download folder under `name`, exactly.
    void WriteDownloaded(const std::string& name, std::string_view content) {
        WriteFile(DownloadDir() / name, content);
    }
    /// The patch of `resourcePath` holding `storedName` (the asset's file, "Texts/hello.txt"); rescans.
    void WritePatch(const std::string& resourcePath, const std::string& storedName,
                    const std::string& content) {
        auto bytes = Bundle({{storedName, content}});
        WriteDownloaded(ResManager::DownloadedFileName(resourcePath),
                        std::string(bytes.begin(), bytes.end()));
        ResManager::Ins()->ReadDownloadDir();
    }

    engine::testing::Harness h;
    frameworktest::TestKeys keys;  // also the built-in resources folder

private:
    std::string previousStreaming_;
};

}  // namespace restest
