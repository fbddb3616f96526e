#pragma once
// Asset bundles: our own container of files (format in BundleFormat.h, written by tools/bundle and
// BundleWriter), opened from bytes, typically a downloaded patch. A bundle holds assets by name and type
// and scene files ("Scenes/Play.scene.json"); a downloaded scene can replace a built-in one through a
// World scene provider.
//
// Names: LoadAsset("Prefabs/Board") finds the file of that path; LoadAsset("Board") also finds it by its
// last part. The asked type picks among files of one name, as in the resources. References inside a
// loaded file look in the same bundle first, then in the resources.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/core/Asset.h"
#include "engine/core/World.h"

namespace engine {

class AssetBundle : public Asset, public std::enable_shared_from_this<AssetBundle> {
public:
    struct Entry {
        std::string fileName;   // as stored ("Prefabs/Board.prefab.json")
        std::string path;       // without the kind's extension ("Prefabs/Board")
        std::string extension;  // ".prefab.json"; ".scene.json" for scenes
        uint64_t offset = 0, size = 0;
    };

    /// Opens a bundle from its bytes. Null after one error line "<name>: damaged bundle: <why>" when they
    /// are not one whole bundle of a version this engine reads.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes,
                                                       const std::string& name = "bundle");
    /// The same, done in a later frame; `done` gets the bundle or null.
    static std::shared_ptr<AssetRequest> LoadFromMemoryAsync(
        std::vector<uint8_t> bytes, const std::string& name = "bundle",
        std::function<void(std::shared_ptr<AssetBundle>)> done = {});

    /// The asset of that name and type, or null (a bad file logs one error). The same object for repeated
    /// loads until Unload.
    std::shared_ptr<Asset> LoadAsset(const std::string& name, std::type_index type);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, std::type_index(typeid(T))));
    }
    /// Loads in a later frame; requests complete in request order, with every other asynchronous load.
    std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& name, std::type_index type,
                                                 std::function<void(std::shared_ptr<Asset>)> done = {});
    template <class T>
    std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& name,
                                                 std::function<void(std::shared_ptr<T>)> done = {}) {
        std::function<void(std::shared_ptr<Asset>)> untyped;
        if (done)
            untyped = [done = std::move(done)](std::shared_ptr<Asset> a) {
                done(std::dynamic_pointer_cast<T>(a));
            };
        return LoadAssetAsync(name, std::type_index(typeid(T)), std::move(untyped));
    }

    bool Contains(const std::string& name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    /// Stored file names, in bundle order.
    std::vector<std::string> GetAllAssetNames() const;
    /// Paths of the scenes it holds, without extension ("Scenes/Play"), in bundle order.
    std::vector<std::string> GetAllScenePaths() const;

    /// Builds the scene named `sceneName` (its path or the path's last part) when run; empty when the bundle
    /// holds no such scene or was unloaded. A bad scene file logs one error when run and creates nothing.
    World::SceneBuilder SceneBuilder(const std::string& sceneName);
    /// Offers this bundle's scenes to `world` (later providers win over built-in scenes). The provider
    /// answers nothing once the bundle is unloaded or gone; the id is for World::RemoveSceneProvider.
    int AddSceneProvider(World& world);

    /// Frees the bundle's bytes. Assets already loaded from it stay with whoever holds them.
    void Unload();
    bool isLoaded() const { return loaded_; }

private:
    bool Open(std::vector<uint8_t> bytes, std::string* why);
    const Entry* FindEntry(const std::string& name, std::type_index type, bool exactOnly) const;
    std::shared_ptr<Asset> LoadEntry(const Entry& e, std::type_index type);
    std::shared_ptr<Asset> Resolve(const std::string& path, std::type_index type);
    std::vector<uint8_t> Bytes(const Entry& e) const;

    std::vector<uint8_t> bytes_;
    size_t blobStart_ = 0;
    std::vector<Entry> entries_;
    std::map<std::string, std::shared_ptr<Asset>> cache_;
    std::vector<std::string> loading_;
    bool loaded_ = false;
};

}  // namespace engine
