#pragma once
// A headless game over a resources folder and a streaming-assets folder of the test's own, with the
// string table emptied and the language back to unkonwn before and after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "engine/testing/Harness.h"
#include "framework/localisation/Localization.h"
#include "framework/localisation/LocalizedDict.h"
#include "framework/resources/ResManager.h"

class LocalisationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        harness_ = std::make_unique<engine::testing::Harness>();
        resources_ = harness_->dataDir() / "Resources";
        streaming_ = harness_->dataDir() / "StreamingAssets";
        std::filesystem::create_directories(resources_);
        std::filesystem::create_directories(streaming_);
        oldResources_ = engine::Application::resourcesPath();
        oldStreaming_ = engine::Application::streamingAssetsPath();
        engine::Application::SetResourcesPath(resources_.string());
        engine::Application::SetStreamingAssetsPath(streaming_.string());
        Reset();
        log().Clear();
    }
    void TearDown() override {
        Reset();
        harness_.reset();
        engine::Application::SetResourcesPath(oldResources_);
        engine::Application::SetStreamingAssetsPath(oldStreaming_);
        engine::Device::Reset();
    }

    engine::testing::Harness& harness() { return *harness_; }
    engine::LogCapture& log() { return harness_->log(); }

    /// A file under the test's resources folder ("zh/UIPrefabText.json").
    void WriteResource(const std::string& relative, const std::string& content) {
        Write(resources_ / relative, content);
    }
    void WriteStreaming(const std::string& relative, const std::string& content) {
        Write(streaming_ / relative, content);
    }
    /// A downloaded patch file, picked up by a rescan of the download folder.
    void WriteDownloaded(const std::string& name, const std::string& content) {
        Write(std::filesystem::path(ResManager::FullDownloadDir()) / name, content);
        ResManager::Ins()->ReadDownloadDir();
    }

private:
    static void Write(const std::filesystem::path& file, const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    static void Reset() {
        Tessel::Localization::LocalizedDict::Ins().UnLoad();
        Tessel::Localization::Localization::Init(Tessel::Localization::LanguageEnum::unkonwn);
    }

    std::unique_ptr<engine::testing::Harness> harness_;
    std::filesystem::path resources_, streaming_;
    std::string oldResources_, oldStreaming_;
};
