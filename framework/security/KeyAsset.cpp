#include "framework/security/KeyAsset.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "framework/json/JToken.h"
#include "framework/security/CryptoException.h"

namespace Tessel::Security {

namespace fs = std::filesystem;

namespace {
struct Cached {
    fs::file_time_type stamp;
    uintmax_t size;
    KeyAssetFields fields;
};
}  // namespace

KeyAssetFields KeyAsset::Load(std::string_view name) {
    const std::string missing = "The key asset \"" + std::string(name) + "\" is missing or unreadable";
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos)
        throw CryptoException(missing);
    const fs::path path = fs::path(engine::Application::resourcesPath()) / (std::string(name) + ".json");

    static std::mutex mutex;
    static std::map<std::string, Cached> cache;
    std::error_code ec;
    const auto stamp = fs::last_write_time(path, ec);
    const uintmax_t size = ec ? 0 : fs::file_size(path, ec);
    if (ec) throw CryptoException(missing);
    std::lock_guard lock(mutex);
    if (auto it = cache.find(path.string());
        it != cache.end() && it->second.stamp == stamp && it->second.size == size)
        return it->second.fields;

    auto text = engine::Files::ReadAllText(path.string());
    Data::Json::JObject asset =
        text ? Data::Json::JObject::OptParse(*text, nullptr) : Data::Json::JObject(nullptr);
    if (asset == nullptr) throw CryptoException(missing);
    auto key = asset["key"].GetString();
    auto iv = asset["iv"].GetString();
    if (!key || !iv) throw CryptoException("The key asset \"" + std::string(name) + "\" lacks its key or iv");
    KeyAssetFields fields{*key, *iv};
    cache[path.string()] = {stamp, size, fields};
    return fields;
}

}  // namespace Tessel::Security
