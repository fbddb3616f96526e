#pragma once
// Resource loads in the current language: every call first asks UResources for the path under the
// language's folder ("zh/UIPrefabText") and only when that gives nothing asks again for the plain path.
// With the language unkonwn both asks are of the same path.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Asset.h"
#include "engine/net/WebRequest.h"
#include "framework/resources/ResManager.h"
#include "framework/resources/UResources.h"

namespace Tessel::Localization {

class LResources {
public:
    using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;
    using RequestCallback = std::function<void(const engine::WebRequest::Ptr&)>;

    static std::shared_ptr<engine::Asset> Load(const std::string& path);
    static std::shared_ptr<engine::Asset> Load(const std::string& path, std::type_index type);
    /// Null when missing; ResourceTypeException when the object found is of another type (a patch's
    /// cached object answers whatever type was asked).
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto asset = Load(path, std::type_index(typeid(T)));
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed)
            throw ResourceTypeException("LResources.Load: \"" + path + "\" is not a " + typeid(T).name());
        return typed;
    }

    /// The callback runs once: with the language folder's object, else with the plain path's (or null).
    static void LoadAsync(const std::string& path, AssetCallback callback);
    static void LoadAsync(const std::string& path, std::type_index type, AssetCallback callback);
    template <class T>
    static void LoadAsync(const std::string& path, AssetCallback callback) {
        LoadAsync(path, std::type_index(typeid(T)), std::move(callback));
    }

    /// The language folder's streaming asset, else the plain one when the first read reports an error.
    static engine::WebRequest::Ptr LoadStreamingAsset(const std::string& path);
    static void LoadStreamingAssetAsync(const std::string& path, RequestCallback callback);

    static std::optional<DownloadedFileInfo> ReqFile(const std::string& path);
};

}  // namespace Tessel::Localization
