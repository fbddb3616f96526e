#pragma once
// UResources: every asset, level file, text table and scene of the game is reached through this facade,
// by resource path ("Prefabs/Cookies/blue"), with downloaded patches first. Each call forwards to
// ResManager::Ins() (see ResManager.h for the rules).
//
//   auto text = UResources::Load<engine::TextAsset>("Configure");          // null when missing
//   UResources::LoadAsync<engine::TextAsset>("Levels/Level_50", [](std::shared_ptr<engine::TextAsset> t) {});

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Asset.h"
#include "framework/resources/ResManager.h"

/// Raised by Load<T> when the object found for a path is not a T (the patch cache is keyed by path alone).
class ResourceTypeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UResources {
public:
    using AssetCallback = ResManager::AssetCallback;

    static std::shared_ptr<engine::Asset> Load(const std::string& path);
    static std::shared_ptr<engine::Asset> Load(const std::string& path, std::type_index type);
    /// Null when nothing is found; ResourceTypeException when something of another type is.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::shared_ptr<engine::Asset> found = Load(path, std::type_index(typeid(T)));
        if (!found) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed) ThrowWrongType(path, typeid(T));
        return typed;
    }

    static void LoadAsync(const std::string& path, AssetCallback callback);
    static void LoadAsync(const std::string& path, std::type_index type, AssetCallback callback);
    /// Loads as T. A callback taking engine::Asset gets the object as found; one taking T gets it cast
    /// (null when it is of another type).
    template <class T, class F>
    static void LoadAsync(const std::string& path, F&& callback) {
        if constexpr (std::is_invocable_v<F, std::shared_ptr<engine::Asset>>) {
            LoadAsync(path, std::type_index(typeid(T)), AssetCallback(std::forward<F>(callback)));
        } else {
            LoadAsync(path, std::type_index(typeid(T)),
                      [cb = std::forward<F>(callback)](std::shared_ptr<engine::Asset> a) mutable {
                          cb(std::dynamic_pointer_cast<T>(a));
                      });
        }
    }

    static std::optional<DownloadedFileInfo> ReqFile(const std::string& name);
    static bool ReqScene(const std::string& scene);
    static void ReqSceneAsync(const std::string& scene, ResManager::SceneCallback callback);

    static engine::WebRequest::Ptr LoadStreamingAsset(const std::string& path);
    static void LoadStreamingAssetAsync(const std::string& path, ResManager::RequestCallback callback);

    static bool SaveAsset(const std::string& dir, const std::string& url, const engine::WebRequest& request);
    static engine::WebRequest::Ptr LoadAsset(const std::string& dir, const std::string& url);
    static void LoadAssetAsync(const std::string& dir, const std::string& url,
                               ResManager::RequestCallback callback);
    static bool RemoveAsset(const std::string& dir, const std::string& url);

private:
    [[noreturn]] static void ThrowWrongType(const std::string& path, const std::type_info& wanted);
};
