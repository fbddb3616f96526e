#pragma once
// The asset database over the built-in resources (Application::resourcesPath(), "assets/Resources"):
// assets by resource path without extension, exactly as written ("Effects/Cookie Explosion (Blue)"), of
// the type the caller asks for. The file kinds come from the loader registry (AssetLoaders.h).
//
// Loading the same path and type again gives the same object while anyone still holds it. A missing path
// gives null without a log line (callers probe paths); a bad file gives null after one error line; an
// unsafe path (see AssetPath) gives null after one error line.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetRequest.h"
#include "engine/core/Asset.h"

namespace engine {

class Resources {
public:
    /// The asset at `path` of type `type` (engine::Asset: of any kind, the first registered kind found).
    static std::shared_ptr<Asset> Load(const std::string& path, std::type_index type);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, std::type_index(typeid(T))));
    }

    /// Loads in a later frame (through World::Post, so requests complete in request order), then calls
    /// `done` on the main thread with the asset or null.
    static std::shared_ptr<AssetRequest> LoadAsync(const std::string& path, std::type_index type,
                                                   std::function<void(std::shared_ptr<Asset>)> done = {});
    template <class T>
    static std::shared_ptr<AssetRequest> LoadAsync(const std::string& path,
                                                   std::function<void(std::shared_ptr<T>)> done = {}) {
        std::function<void(std::shared_ptr<Asset>)> untyped;
        if (done)
            untyped = [done = std::move(done)](std::shared_ptr<Asset> a) {
                done(std::dynamic_pointer_cast<T>(a));
            };
        return LoadAsync(path, std::type_index(typeid(T)), std::move(untyped));
    }

    /// Whether a file for `path` and `type` exists (nothing is loaded).
    static bool Exists(const std::string& path, std::type_index type);
    /// Forgets loaded assets nobody holds any more.
    static void UnloadUnusedAssets();
    /// While on, the database itself holds every asset loaded, so runs that load the same scenes again and
    /// again (the bot) parse and decode each file once. Turning it off lets go of them.
    static void SetRetainLoaded(bool retain);
    static bool RetainsLoaded();
};

}  // namespace engine
