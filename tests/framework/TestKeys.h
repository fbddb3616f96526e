/*
 * Construction order matters here: the old resources path is saved first, both key files are
 * written, and only then does the path switch to the new folder. Destruction runs the other way,
 * restoring the path before the folder goes. The path is shared through engine::Application, so
 * fixtures whose lives overlap must end in reverse order of creation.
 */
#pragma once
// Test key assets: a temporary resources folder holding our own "AESKey" and "DESKey" test values, set as
// the resources path while the fixture lives.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Application.h"

namespace frameworktest {

inline constexpr const char* kTestAesKey = "t3st-aes-key-16b";
inline constexpr const char* kTestAesIV = "t3st-aes-iv-16by";
inline constexpr const char* kTestDesKey = "tst-des8";
inline constexpr const char* kTestDesIV = "tst-iv-8";

class TestKeys {
public:
    TestKeys() : previous_(engine::Application::resourcesPath()) {
        std::random_device rd;
        // The random suffix keeps fixtures from sharing one folder, which the first destructor
        // would delete under the other.
        dir_ = std::filesystem::temp_directory_path() / ("tessel-keys-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        Write("AESKey", kTestAesKey, kTestAesIV);
        Write("DESKey", kTestDesKey, kTestDesIV);
        engine::Application::SetResourcesPath(dir_.string());
    }
    ~TestKeys() {
        engine::Application::SetResourcesPath(previous_);
        std::error_code ec;
        // The error_code overload reports a failed delete without throwing out of the destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    TestKeys(const TestKeys&) = delete;
    TestKeys& operator=(const TestKeys&) = delete;

    void Write(const std::string& name, const std::string& key, const std::string& iv) const {
        // Values go in unescaped, so a quote or backslash in them would break the JSON.
        std::ofstream(dir_ / (name + ".json")) << "{\"key\": \"" << key << "\", \"iv\": \"" << iv << "\"}";
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::string previous_;
    std::filesystem::path dir_;
};

}  // namespace frameworktest
