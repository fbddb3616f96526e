/*
 * Finds the file behind a resource path, has the matching loader build the asset, and shares the
 * result through a table of weak pointers. Load may run again inside itself while a loader
 * resolves references, so the keys in progress are kept in the same state as the table. LoadAsync
 * is Load posted to the current world, and Exists walks the same loaders without reading a file.
 * The state is shared by the whole process and has no lock, so calls belong on one thread.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetPath.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Cache {
    std::map<std::string, std::weak_ptr<Asset>> loaded;
    std::vector<std::string> loading;  // keys being loaded now: a file that needs itself is refused
    size_t purgeAt = 256;              // expired entries are dropped when the table grows past this
    bool retain = false;
    std::map<std::string, std::shared_ptr<Asset>> retained;  // held while `retain` is on
};

Cache& C() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* c = new Cache();
    return *c;
}

bool ReadFile(const std::string& file, std::vector<uint8_t>* out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out->resize(static_cast<size_t>(size));
    if (size > 0) in.read(reinterpret_cast<char*>(out->data()), size);
    return static_cast<bool>(in) || in.eof();
}

bool IsFile(const std::string& file) {
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception.
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

std::shared_ptr<Asset> Resources::Load(const std::string& path, std::type_index type) {
    if (!AssetPath::IsSafe(path)) {
        Debug::LogError("Resources: refused the path '" + path + "'");
        return nullptr;
    }
    const std::string& root = Application::resourcesPath();
    // The first loader whose file exists decides: when that file fails to load, the result is null
    // and later loaders are not tried.
    for (const AssetLoader& loader : AssetLoaders::For(type)) {
        std::string file = AssetPath::Join(root, path, loader.extension);
        if (!IsFile(file)) continue;
        Cache& c = C();
        // The root is part of the key, so after a change of resourcesPath an asset from the old
        // folder is not handed out.
        std::string key = root + '\n' + path + '\n' + loader.extension + '\n' + loader.type.name();
        auto it = c.loaded.find(key);
        if (it != c.loaded.end())
            if (auto alive = it->second.lock()) {
                // Picks up assets that were loaded before retaining was turned on.
                if (c.retain) c.retained.emplace(key, alive);
                return alive;
            }
        std::string fileName = path + loader.extension;
        // When A needs B and B needs A, the inner load of A finds its key here and gets null
        // instead of recursing without end.
        if (std::find(c.loading.begin(), c.loading.end(), key) != c.loading.end()) {
            Debug::LogError(fileName + ": refers to itself through its references");
            return nullptr;
        }
        std::vector<uint8_t> bytes;
        if (!ReadFile(file, &bytes)) {
            Debug::LogError(fileName + ": cannot be read");
            return nullptr;
        }
        AssetSource source;
        source.path = path;
        source.fileName = fileName;
        source.diskPath = file;
        source.bytes = &bytes;
        source.resolve = [](const std::string& p, std::type_index t) { return Resources::Load(p, t); };
        c.loading.push_back(key);
        std::shared_ptr<Asset> asset;
        World::Guard("asset loader", fileName, [&] { asset = loader.load(source); });
        // Removed before the result is looked at, since a key left behind would make every later
        // load of this file look like a self-reference.
        C().loading.erase(std::find(C().loading.begin(), C().loading.end(), key));
        if (!asset) return nullptr;
        if (const Asset& made = *asset; !AssetLoaders::Produces(loader, made, type)) {
            Debug::LogError(fileName + ": holds " + AssetLoaders::TypeName(typeid(made)) + ", not " +
                            AssetLoaders::TypeName(type));
            return nullptr;
        }
        asset->name = AssetPath::LastPart(path);
        asset->path = path;
        // After a sweep that leaves 100 entries the next one waits for 456 (2 * 100 + 256), so
        // sweeps grow rarer as more assets stay alive.
        if (c.loaded.size() >= c.purgeAt) {
            UnloadUnusedAssets();
            c.purgeAt = 2 * c.loaded.size() + 256;
        }
        c.loaded[key] = asset;
        if (c.retain) c.retained[key] = asset;
        return asset;
    }
    return nullptr;
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(const std::string& path, std::type_index type,
                                                   std::function<void(std::shared_ptr<Asset>)> done) {
    auto request = std::make_shared<AssetRequest>();
    World::Current().Post([request, path, type, done = std::move(done)] {
        // The request completes before `done` runs, and both get null when the load fails.
        request->Complete(Load(path, type));
        if (done) done(request->asset());
    });
    return request;
}

bool Resources::Exists(const std::string& path, std::type_index type) {
    if (!AssetPath::IsSafe(path)) return false;
    for (const AssetLoader& loader : AssetLoaders::For(type))
        if (IsFile(AssetPath::Join(Application::resourcesPath(), path, loader.extension))) return true;
    return false;
}

void Resources::SetRetainLoaded(bool retain) {
    C().retain = retain;
    if (!retain) C().retained.clear();
}

bool Resources::RetainsLoaded() {
    return C().retain;
}

void Resources::UnloadUnusedAssets() {
    auto& loaded = C().loaded;
    for (auto it = loaded.begin(); it != loaded.end();)
        it = it->second.expired() ? loaded.erase(it) : std::next(it);
}

}  // namespace engine
