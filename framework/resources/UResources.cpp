/*
 * Holds no state of its own: every request leaves through the object that ResManager::Ins()
 * returns. The templates Load<T> and LoadAsync<T> in the header end in the type_index overloads
 * here, so typed and untyped requests share one path. A type mismatch is reported in two ways:
 * Load<T> calls ThrowWrongType, while LoadAsync<T> hands null to a callback that takes T.
 * Callbacks arrive by value and are moved onward, so what they capture is not copied again here.
 */
#include "framework/resources/UResources.h"

#include "engine/assets/AssetLoaders.h"

std::shared_ptr<engine::Asset> UResources::Load(const std::string& path) {
    // With no T to name, the base class stands as the wanted type, and the caller gets an
    // engine::Asset to cast itself.
    return ResManager::Ins()->Load(path, std::type_index(typeid(engine::Asset)));
}

std::shared_ptr<engine::Asset> UResources::Load(const std::string& path, std::type_index type) {
    return ResManager::Ins()->Load(path, type);
}

// Load<T> calls this once its cast has failed and relies on it not returning; otherwise it would
// go on to return null, which there means "not found". Defining it here keeps AssetLoaders.h out
// of the header.
void UResources::ThrowWrongType(const std::string& path, const std::type_info& wanted) {
    throw ResourceTypeException("The resource '" + path + "' is not a " +
                                engine::AssetLoaders::TypeName(std::type_index(wanted)));
}

void UResources::LoadAsync(const std::string& path, AssetCallback callback) {
    ResManager::Ins()->LoadAsync(path, std::type_index(typeid(engine::Asset)), std::move(callback));
}

void UResources::LoadAsync(const std::string& path, std::type_index type, AssetCallback callback) {
    ResManager::Ins()->LoadAsync(path, type, std::move(callback));
}

std::optional<DownloadedFileInfo> UResources::ReqFile(const std::string& name) {
    return ResManager::Ins()->ReqFile(name);
}

bool UResources::ReqScene(const std::string& scene) {
    return ResManager::Ins()->ReqScene(scene);
}

void UResources::ReqSceneAsync(const std::string& scene, ResManager::SceneCallback callback) {
    ResManager::Ins()->ReqSceneAsync(scene, std::move(callback));
}

engine::WebRequest::Ptr UResources::LoadStreamingAsset(const std::string& path) {
    return ResManager::Ins()->LoadStreamingAsset(path);
}

void UResources::LoadStreamingAssetAsync(const std::string& path, ResManager::RequestCallback callback) {
    ResManager::Ins()->LoadStreamingAssetAsync(path, std::move(callback));
}

bool UResources::SaveAsset(const std::string& dir, const std::string& url,
                           const engine::WebRequest& request) {
    return ResManager::Ins()->SaveAsset(dir, url, request);
}

engine::WebRequest::Ptr UResources::LoadAsset(const std::string& dir, const std::string& url) {
    return ResManager::Ins()->LoadAsset(dir, url);
}

void UResources::LoadAssetAsync(const std::string& dir, const std::string& url,
                                ResManager::RequestCallback callback) {
    ResManager::Ins()->LoadAssetAsync(dir, url, std::move(callback));
}

bool UResources::RemoveAsset(const std::string& dir, const std::string& url) {
    return ResManager::Ins()->RemoveAsset(dir, url);
}
