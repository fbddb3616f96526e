/*
 * Wraps each UResources call in two attempts: first the path that Localization::ConvertAssetPath
 * gives, then the path as passed in. The prefix is read at the moment of the call, so
 * Localization::Init has to run before the first load that should be localised.
 */
#include "framework/localisation/LResources.h"

#include "framework/localisation/Localization.h"
#include "framework/resources/UResources.h"

namespace Tessel::Localization {

std::shared_ptr<engine::Asset> LResources::Load(const std::string& path) {
    return Load(path, std::type_index(typeid(engine::Asset)));
}

std::shared_ptr<engine::Asset> LResources::Load(const std::string& path, std::type_index type) {
    // Under zh, "UIPrefabText" is tried as "zh/UIPrefabText" first; the plain path is reached only
    // on null.
    if (auto asset = UResources::Load(Localization::ConvertAssetPath(path), type)) return asset;
    return UResources::Load(path, type);
}

void LResources::LoadAsync(const std::string& path, AssetCallback callback) {
    LoadAsync(path, std::type_index(typeid(engine::Asset)), std::move(callback));
}

void LResources::LoadAsync(const std::string& path, std::type_index type, AssetCallback callback) {
    // path, type and callback are captured by value, because the handler may run after this
    // function has returned and its parameters are gone.
    UResources::LoadAsync(Localization::ConvertAssetPath(path), type,
                          [path, type, callback = std::move(callback)](std::shared_ptr<engine::Asset> asset) {
                              if (asset) {
                                  if (callback) callback(std::move(asset));
                                  return;
                              }
                              UResources::LoadAsync(path, type, callback);
                          });
}

engine::WebRequest::Ptr LResources::LoadStreamingAsset(const std::string& path) {
    auto request = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
    // A missing request and one with an error both lead to the second read, whose result is
    // returned as it is, error included.
    if (request && request->error().empty()) return request;
    return UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(const std::string& path, RequestCallback callback) {
    UResources::LoadStreamingAssetAsync(
        Localization::ConvertAssetPath(path),
        [path, callback = std::move(callback)](const engine::WebRequest::Ptr& request) {
            if (request && request->error().empty()) {
                if (callback) callback(request);
                return;
            }
            UResources::LoadStreamingAssetAsync(path, callback);
        });
}

std::optional<DownloadedFileInfo> LResources::ReqFile(const std::string& path) {
    if (auto file = UResources::ReqFile(Localization::ConvertAssetPath(path))) return file;
    return UResources::ReqFile(path);
}

}  // namespace Tessel::Localization
