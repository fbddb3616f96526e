#pragma once
// The resource manager behind UResources: downloaded patch files first, then the built-in resources.
//
// A patch file lives in FullDownloadDir() ("<data dir>/Update/") under the downloaded-file name of the
// resource path it replaces ("Prefabs/Cookies/blue" -> "Prefabs_!_Cookies_!_blue"); it is a bundle
// holding the asset named by the path's last part. A patch file that cannot be read (unreadable, or not a
// whole bundle) is moved to "Update/damaged/" with one error line, and the built-in
// resource serves its path until a new download replaces it. An object loaded from a patch file stays in
// CachedObjects (keyed by path alone) until the frame after the next scene load; built-in resources are
// never cached here. A scene bundle is a patch file named after its scene.
//
// One manager lives on its own persistent object "ResManager(AUTO)", made by the first Ins(). Main thread
// only. Sections: naming rules, the manager's state, loads, scenes, streaming assets, saved downloads.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"

/// One file directly inside the download directory.
struct DownloadedFileInfo {
    std::string name;      // with its extension, without folders
    std::string fullPath;  // FullDownloadDir() + name
};

class ResManager : public engine::Behaviour {
public:
    using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;
    using SceneCallback = std::function<void(bool)>;
    using RequestCallback = std::function<void(const engine::WebRequest::Ptr&)>;

    // ---- naming rules ----
    static constexpr const char* DOWNLOAD_DIR_NAME = "/Update/";
    static constexpr const char* DIR_SPLIT = "_!_";
    static constexpr const char* DAMAGED_DIR_NAME = "damaged/";  // inside the download directory
    static constexpr const char* kObjectName = "ResManager(AUTO)";

    /// The manager; made on first use on a persistent object when none is registered.
    static ResManager* Ins();
    /// Application::persistentDataPath() + "/Update/".
    static std::string FullDownloadDir();
    /// The resource path with every "/" replaced by "_!_".
    static std::string DownloadedFileName(std::string_view path);
    /// The URL's 32-bit string hash: two 5381 accumulators over the UTF-16 units in pairs, h1 + h2 *
    /// 1566083941.
    static int32_t UrlHash(std::string_view url);
    /// `dir` followed directly by UrlHash(url) in signed decimal.
    static std::string SavedDownloadPath(const std::string& dir, const std::string& url);

    // ---- state (read freely; change it through the calls below) ----
    std::map<std::string, DownloadedFileInfo> DownloadedFiles;
    std::map<std::string, std::shared_ptr<engine::Asset>> CachedObjects;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> CachedSceneBundles;

    /// Rescans the download directory (creating it when missing) and empties the caches. Loads in flight
    /// still answer their callers; they no longer fill the cache.
    void ReadDownloadDir();

    // ---- loads ----
    /// The cached object of `path` (whatever its type), else the patch file's asset of that type (cached;
    /// none when the patch lacks it), else the built-in resource (not cached; also for a patch that cannot
    /// be read). None when missing everywhere.
    std::shared_ptr<engine::Asset> Load(const std::string& path, std::type_index type);
    /// The same in later frames; every caller waiting for one path shares one load and is answered in
    /// request order. A cached path is answered before this returns. A null callback is skipped.
    void LoadAsync(const std::string& path, std::type_index type, AssetCallback callback);
    /// The downloaded file of exactly that name (no "_!_" mangling), or none.
    std::optional<DownloadedFileInfo> ReqFile(const std::string& name) const;
    /// Whether an asynchronous load of `path` is in flight (tests).
    bool IsLoading(const std::string& path) const { return AsyncLoadingQueue.count(path) != 0; }

    // ---- scenes ----
    /// Opens the downloaded bundle of that scene when there is one, and tells whether the scene can be
    /// loaded now. Takes the bare name ("Play") or a folder-prefixed one ("_Scenes/Play").
    bool ReqScene(const std::string& scene);
    /// The same without blocking; the callback gets the flag (at once when nothing has to be opened).
    void ReqSceneAsync(const std::string& scene, SceneCallback callback);
    /// "_Scenes/Play" -> "Play": the name the scene is known by.
    static std::string SceneName(const std::string& scene);
    /// Unloads the scene bundles (objects made from them stay) and empties both caches a frame later.
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    // ---- streaming assets ----
    /// "file://" + the downloaded file named like the path's file name without extension, else the
    /// streaming-assets file ("file://" added unless the joined path already holds "://"). Empty for a
    /// name that would leave the streaming-assets folder.
    std::string GetUpdatedStreamingAssetPath(const std::string& path) const;
    /// Reads it now and returns the finished request (its error set on failure).
    engine::WebRequest::Ptr LoadStreamingAsset(const std::string& path);
    /// The same in a task; the callback gets the finished request.
    void LoadStreamingAssetAsync(const std::string& path, RequestCallback callback);

    // ---- saved downloads (house-ad pictures) ----
    /// Stores a finished, successful request's body under SavedDownloadPath (true without writing when
    /// the file exists). False after one error line for a failed request or a failed write.
    bool SaveAsset(const std::string& dir, const std::string& url, const engine::WebRequest& request);
    /// Reads the saved download; without one, a remote URL is refused here (use LoadAssetAsync).
    engine::WebRequest::Ptr LoadAsset(const std::string& dir, const std::string& url);
    /// The saved download when there is one, else the URL itself, in a task; the callback gets the request.
    void LoadAssetAsync(const std::string& dir, const std::string& url, RequestCallback callback);
    /// True when the file is gone (or was never there).
    bool RemoveAsset(const std::string& dir, const std::string& url);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Reflect<ResManager>& r);

private:
    // Callers waiting for one load. The task holds it, so a rescan cannot drop them.
    struct PendingLoad {
        std::vector<AssetCallback> callbacks;
    };
    struct PendingScene {
        std::vector<SceneCallback> callbacks;
    };

    engine::Coroutine AsyncResourcesLoad(std::string path, std::type_index type,
                                         std::shared_ptr<PendingLoad> pending);
    engine::Coroutine AsyncCreateABReqObj(std::string path, std::type_index type, std::vector<uint8_t> bytes,
                                          std::shared_ptr<PendingLoad> pending);
    engine::Coroutine AsyncCreateABReqScene(std::string scene, std::vector<uint8_t> bytes,
                                            std::shared_ptr<PendingScene> pending);
    engine::Coroutine AsyncLoadStreamingAsset(std::string url, RequestCallback callback);
    engine::Coroutine AsyncLoadAsset(std::string url, RequestCallback callback);
    engine::Coroutine ClearDelay();

    void Deliver(const std::string& path, const std::shared_ptr<PendingLoad>& pending,
                 const std::shared_ptr<engine::Asset>& asset);
    /// Keeps the bundle when it holds the scene and offers its scenes to the world.
    bool CacheSceneBundle(const std::string& scene, const std::shared_ptr<engine::AssetBundle>& bundle);
    void UnloadSceneBundles();
    /// The patch file's bytes; none (and the file set aside) when it cannot be read.
    std::optional<std::vector<uint8_t>> ReadPatchFile(const DownloadedFileInfo& file);
    /// Moves the downloaded file out of the way (logged) and forgets it, so the built-in resource serves it.
    void SetAside(const std::string& name, const std::string& why);
    /// False, with the file set aside, when its bundle did not open.
    bool KeepIfWhole(const std::string& name, const std::shared_ptr<engine::AssetBundle>& bundle);
    engine::WebRequest::Ptr StartFileRequest(const std::string& url, RequestCallback callback);

    std::map<std::string, std::shared_ptr<PendingLoad>> AsyncLoadingQueue;
    std::map<std::string, std::shared_ptr<PendingScene>> AsyncLoadingSceneQueue;
    std::map<std::string, int> sceneProviders_;  // scene name -> World scene provider id
    uint64_t scanGeneration_ = 0;
    int sceneLoadedId_ = 0;

    static inline engine::Ref<ResManager> _ins;
};
