/*
 * Serves assets, scenes and streaming files from a scanned folder of downloaded patches, falling
 * back to what is built in. ReadDownloadDir fills DownloadedFiles, and patch lookups go through
 * that map rather than the disk. Blocking loads finish within the call; asynchronous ones wait in
 * a coroutine, and those for assets and scenes queue their callers so that they share one load. A
 * rescan may happen during such a wait, so coroutines that open patches compare scanGeneration_
 * with its starting value before they cache or set aside anything. Saved downloads stand apart:
 * they are found on disk by a hash of their URL.
 */
#include "framework/resources/ResManager.h"

#include <filesystem>
#include <utility>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using engine::Asset;
using engine::AssetBundle;
using engine::Files;
using engine::WebRequest;

namespace {

// Walks UTF-8 text as UTF-16 units (bad bytes read as U+FFFD), as the hash rule counts them.
template <class Fn>
void ForEachUtf16Unit(std::string_view s, Fn&& fn) {
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // These defaults stand unless a whole valid sequence is found below, so a bad byte yields
        // one U+FFFD and moves on by one byte. The bytes ED A0 80, an encoded surrogate, therefore
        // give three U+FFFD units.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        // True when byte k after the lead exists and has the form 10xxxxxx. The bounds test comes
        // first, so text cut off in mid-sequence is not read past its end.
        auto cont = [&](size_t k) {
            return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        };
        auto at = [&](size_t k) {
            return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F);
        };
        if (b < 0x80) {
            // Two-byte leads start at C2 because C0 and C1 could only encode values that fit in
            // one byte. For example C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            cp = b;
        } else if (b >= 0xC2 && b < 0xE0 && cont(1)) {
            cp = ((b & 0x1Fu) << 6) | at(1);
            len = 2;
        } else if (b >= 0xE0 && b < 0xF0 && cont(1) && cont(2)) {
            uint32_t v = ((b & 0x0Fu) << 12) | (at(1) << 6) | at(2);
            // Rejects values that a shorter sequence could hold, and the surrogate range, which is
            // not valid in UTF-8.
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                len = 3;
            }
        } else if (b >= 0xF0 && b < 0xF5 && cont(1) && cont(2) && cont(3)) {
            uint32_t v = ((b & 0x07u) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
            // A lead of F0 can still encode too small a value and F4 too large a one, so the
            // decoded result is checked as well.
            if (v >= 0x10000 && v <= 0x10FFFF) {
                cp = v;
                len = 4;
            }
        }
        i += len;
        if (cp >= 0x10000) {
            // Splits a code point above U+FFFF into a surrogate pair. U+1F600 leaves 0xF600, whose
            // upper part 0x3D gives D83D and whose lower ten bits 0x200 give DE00. The callback
            // may stop the walk between the two halves.
            cp -= 0x10000;
            if (!fn(static_cast<uint16_t>(0xD800 + (cp >> 10)))) return;
            if (!fn(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)))) return;
        } else if (!fn(static_cast<uint16_t>(cp))) {
            return;
        }
    }
}

// "file://" + an absolute path; '%' is escaped because file addresses are percent-decoded when read.
std::string FileUrl(const std::string& prefix, const std::string& path) {
    std::string out = prefix;
    for (char c : path) {
        if (c == '%')
            out += "%25";
        else
            out += c;
    }
    return out;
}

// Drops the folders and then only the last extension: "Config/levels.json" gives "levels", and
// "a/b.tar.gz" gives "b.tar".
std::string FileNameWithoutExtension(const std::string& path) {
    std::string name =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// ---- naming rules
// --------------------------------------------------------------------------------------------

ResManager* ResManager::Ins() {
    // A manager already being destroyed counts as absent, so a call made during its teardown
    // creates a new one. Awake is what registers the new component in _ins.
    if (ResManager* m = _ins.Get(); m && !m->IsDestroying()) return m;
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<ResManager>();
}

std::string ResManager::FullDownloadDir() {
    // The constant brings both slashes, so a data path of "/data" gives "/data/Update/" and file
    // names can be appended directly.
    return engine::Application::persistentDataPath() + DOWNLOAD_DIR_NAME;
}

// Flattens the path because the scan takes only files lying directly in the download directory.
// Other characters, including a backslash, pass through unchanged.
std::string ResManager::DownloadedFileName(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (c == '/')
            out += DIR_SPLIT;
        else
            out += c;
    }
    return out;
}

int32_t ResManager::UrlHash(std::string_view url) {
    // Unsigned arithmetic is needed here: the products are meant to wrap at 32 bits, which would
    // be undefined behaviour for signed integers.
    uint32_t h1 = 5381, h2 = 5381;
    bool first = true;
    ForEachUtf16Unit(url, [&](uint16_t c) {
        // A NUL unit ends the hash, so whatever follows it in the URL has no influence on the
        // result.
        if (c == 0) return false;
        // Units alternate between the accumulators, the first, third and so on going to h1 and the
        // others to h2. For "a", h1 becomes (5381 * 33) ^ 97 = 177604 and h2 stays 5381, which
        // gives 372029373 in the end.
        if (first)
            h1 = (h1 * 33u) ^ c;
        else
            h2 = (h2 * 33u) ^ c;
        first = !first;
        return true;
    });
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::string ResManager::SavedDownloadPath(const std::string& dir, const std::string& url) {
    // Nothing is put between the two parts, so `dir` must bring its own trailing slash: "/ads/"
    // with the URL "a" gives "/ads/372029373". A negative hash puts a minus sign in the file name.
    // Changing the hash would orphan the files already saved.
    return dir + std::to_string(UrlHash(url));
}

// ---- life
// ----------------------------------------------------------------------------------------------------

void ResManager::Describe(engine::Reflect<ResManager>& r) {
    r.Base<engine::Behaviour>();
}

void ResManager::Awake() {
    _ins = engine::Ref<ResManager>(this);
    ReadDownloadDir();
    // The handler holds a Ref and checks it, rather than capturing a bare `this`, so an event that
    // arrives once the manager is gone does nothing.
    sceneLoadedId_ = engine::SceneManager::sceneLoaded().Add(
        [self = engine::Ref<ResManager>(this)](engine::Scene scene, engine::LoadSceneMode mode) {
            if (ResManager* m = self.Get()) m->OnSceneLoaded(scene, mode);
        });
}

void ResManager::OnDestroy() {
    engine::SceneManager::sceneLoaded().Remove(sceneLoadedId_);
    UnloadSceneBundles();
    // Clears the registration only if it is still this manager's; another one may have registered
    // itself in the meantime.
    if (_ins.Get() == this) _ins.Reset();
}

void ResManager::ReadDownloadDir() {
    DownloadedFiles.clear();
    CachedObjects.clear();
    // Must come before the map is cleared, because the unloading walks CachedSceneBundles to find
    // the bundles.
    UnloadSceneBundles();
    CachedSceneBundles.clear();
    // Loads in flight keep their callers (their tasks hold them); new requests start fresh loads.
    AsyncLoadingQueue.clear();
    AsyncLoadingSceneQueue.clear();
    // Marks patch loads already in flight as outdated: they compare this number with the one they
    // started from.
    ++scanGeneration_;

    const std::string dir = FullDownloadDir();
    if (!Files::IsDirectory(dir)) {
        if (engine::FileResult r = Files::CreateDirectories(dir); !r)
            engine::Debug::LogError("ResManager: cannot create " + dir + ": " + r.error);
        // A directory that was missing a moment ago holds no patches, so there is nothing to list
        // whether or not its creation succeeded.
        return;
    }
    for (const engine::DirectoryEntry& e : Files::List(dir)) {
        // Skipping folders also keeps the files set aside under "damaged/" from being registered
        // again.
        if (e.isDirectory) continue;
        DownloadedFiles[e.name] = DownloadedFileInfo{e.name, dir + e.name};
    }
}

// On failure the map entry is erased, so `file`, when it refers to that entry, and any iterator to
// it are invalid once this returns none.
std::optional<std::vector<uint8_t>> ResManager::ReadPatchFile(const DownloadedFileInfo& file) {
    auto bytes = Files::ReadAllBytes(file.fullPath);
    if (!bytes) SetAside(file.name, "it cannot be read");
    return bytes;
}

void ResManager::SetAside(const std::string& name, const std::string& why) {
    auto it = DownloadedFiles.find(name);
    // A file that is no longer registered has been dealt with already, so it is neither moved nor
    // reported again.
    if (it == DownloadedFiles.end()) return;
    // Copied before the erase, since `name` may itself be a reference into the entry that is about
    // to go.
    const DownloadedFileInfo file = it->second;
    DownloadedFiles.erase(it);  // from now on the built-in resource serves the path
    const std::string dir = FullDownloadDir() + DAMAGED_DIR_NAME;
    const std::string aside = dir + file.name;
    // The error_code overloads report failures through `ec` instead of throwing; the move is tried
    // only if the folder is there.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec) std::filesystem::rename(file.fullPath, aside, ec);
    if (ec) {
        // The file is still in the download directory in this case, so the next rescan will
        // register it again.
        engine::Debug::LogError("ResManager: the patch file " + file.fullPath + " cannot be used (" + why +
                                ") and could not be set aside (" + ec.message() +
                                "); the built-in resource is used");
        return;
    }
    engine::Debug::LogError("ResManager: the patch file " + file.fullPath + " cannot be used (" + why +
                            "); set aside to " + aside + ", the built-in resource is used");
}

// Despite its name this stores nothing. A false result tells the caller that the patch is now out
// of the map and that a fallback is due.
bool ResManager::KeepIfWhole(const std::string& name, const std::shared_ptr<AssetBundle>& bundle) {
    // Every entry's checksum was checked as the bundle opened: a damaged download never opens.
    if (!bundle) SetAside(name, "it is not a whole bundle");
    return bundle != nullptr;
}

// ---- loads
// ---------------------------------------------------------------------------------------------------

std::shared_ptr<Asset> ResManager::Load(const std::string& path, std::type_index type) {
    // The cache is keyed by path alone, so a hit returns the object as first loaded, even if
    // `type` differs this time.
    if (auto it = CachedObjects.find(path); it != CachedObjects.end()) return it->second;
    auto file = DownloadedFiles.find(DownloadedFileName(path));
    if (file == DownloadedFiles.end()) return engine::Resources::Load(path, type);

    // A readable patch decides what the path holds (none when it lacks the asset); one that cannot be read
    // is set aside and the built-in resource serves the path.
    const std::string name = file->first;
    auto bytes = ReadPatchFile(file->second);
    if (!bytes) return engine::Resources::Load(path, type);
    auto bundle = AssetBundle::LoadFromMemory(std::move(*bytes), name);
    // Inside the bundle the asset goes by the path's last part, so "Prefabs/Cookies/blue" is
    // looked up as "blue" in the file "Prefabs_!_Cookies_!_blue".
    const std::string assetName = engine::AssetPath::LastPart(path);
    std::shared_ptr<Asset> asset = bundle ? bundle->LoadAsset(assetName, type) : nullptr;
    // The bundle is needed only to take out this one asset; the asset itself is held by its own
    // shared pointer.
    if (bundle) bundle->Unload();
    if (asset) {
        CachedObjects[path] = asset;
        return asset;
    }
    // Reached without an asset, for one of two reasons. A whole bundle that lacks it gives null,
    // as the patch has the last word; a bundle that did not open is set aside and the built-in
    // resource is loaded.
    return KeepIfWhole(name, bundle) ? nullptr : engine::Resources::Load(path, type);
}

void ResManager::LoadAsync(const std::string& path, std::type_index type, AssetCallback callback) {
    if (auto it = CachedObjects.find(path); it != CachedObjects.end()) {
        if (callback) engine::World::Guard("LoadAsync callback", path, [&] { callback(it->second); });
        return;
    }
    // Joins the load in flight for this path. The type is not compared, so the first request's
    // type decides what all the waiting callers receive.
    if (auto it = AsyncLoadingQueue.find(path); it != AsyncLoadingQueue.end()) {
        it->second->callbacks.push_back(std::move(callback));
        return;
    }
    auto pending = std::make_shared<PendingLoad>();
    pending->callbacks.push_back(std::move(callback));
    // Registered before the coroutine starts, so that Deliver finds the entry to remove even if
    // the load completes straight away.
    AsyncLoadingQueue[path] = pending;

    auto file = DownloadedFiles.find(DownloadedFileName(path));
    if (file == DownloadedFiles.end()) {
        StartCoroutine(AsyncResourcesLoad(path, type, pending));
        return;
    }
    auto bytes = ReadPatchFile(file->second);
    // The unreadable file has been set aside by now, so this request goes on as if there had never
    // been a patch.
    if (!bytes) {
        StartCoroutine(AsyncResourcesLoad(path, type, pending));
        return;
    }
    StartCoroutine(AsyncCreateABReqObj(path, type, std::move(*bytes), pending));
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references to the caller's strings would dangle after the first wait.
engine::Coroutine ResManager::AsyncResourcesLoad(std::string path, std::type_index type,
                                                 std::shared_ptr<PendingLoad> pending) {
    auto request = engine::Resources::LoadAsync(path, type);
    // The wait condition holds a bare pointer, which stays valid because `request` lives in the
    // coroutine's frame until the end.
    co_await engine::WaitUntil([r = request.get()] { return r->isDone(); });
    Deliver(path, pending, request->asset());
}

engine::Coroutine ResManager::AsyncCreateABReqObj(std::string path, std::type_index type,
                                                  std::vector<uint8_t> bytes,
                                                  std::shared_ptr<PendingLoad> pending) {
    // Taken before the first wait, so that a rescan during any later wait shows up as a
    // difference.
    const uint64_t generation = scanGeneration_;
    const std::string fileName = DownloadedFileName(path);
    auto open = AssetBundle::LoadFromMemoryAsync(std::move(bytes), fileName);
    co_await engine::WaitUntil([r = open.get()] { return r->isDone(); });
    std::shared_ptr<Asset> asset;
    const std::string assetName = engine::AssetPath::LastPart(path);
    auto bundle = open->Get<AssetBundle>();
    if (bundle) {
        auto load = bundle->LoadAssetAsync(assetName, type);
        co_await engine::WaitUntil([r = load.get()] { return r->isDone(); });
        asset = load->asset();
        bundle->Unload();
    }
    // After a rescan the file may have been replaced: answer the callers, but neither cache stale content
    // nor set the new file aside.
    if (!bundle && generation == scanGeneration_ && !KeepIfWhole(fileName, bundle)) {
        auto builtIn = engine::Resources::LoadAsync(path, type);
        co_await engine::WaitUntil([r = builtIn.get()] { return r->isDone(); });
        Deliver(path, pending, builtIn->asset());
        co_return;
    }
    // A blocking Load may have cached the same path during the waits; its object is then left in
    // place instead of being replaced under those who share it.
    if (asset && generation == scanGeneration_ && !CachedObjects.count(path)) CachedObjects[path] = asset;
    Deliver(path, pending, asset);
}

void ResManager::Deliver(const std::string& path, const std::shared_ptr<PendingLoad>& pending,
                         const std::shared_ptr<Asset>& asset) {
    // Only this load's own entry is removed, as a request made after a rescan may have queued a
    // new one under the same path. It has to go before the callbacks run: a callback asking for
    // the path again would otherwise append to the very vector being walked below.
    if (auto it = AsyncLoadingQueue.find(path); it != AsyncLoadingQueue.end() && it->second == pending)
        AsyncLoadingQueue.erase(it);
    for (auto& callback : pending->callbacks)
        if (callback) engine::World::Guard("LoadAsync callback", path, [&] { callback(asset); });
}

std::optional<DownloadedFileInfo> ResManager::ReqFile(const std::string& name) const {
    auto it = DownloadedFiles.find(name);
    if (it == DownloadedFiles.end()) return std::nullopt;
    // Returns a copy, which stays usable after a rescan has emptied the map.
    return it->second;
}

// ---- scenes
// --------------------------------------------------------------------------------------------------

std::string ResManager::SceneName(const std::string& scene) {
    return engine::AssetPath::LastPart(scene);
}

// The bundle must not be null. On false nothing has been stored and unloading it is left to the
// caller.
bool ResManager::CacheSceneBundle(const std::string& scene, const std::shared_ptr<AssetBundle>& bundle) {
    for (const std::string& scenePath : bundle->GetAllScenePaths()) {
        // Scene paths are compared by their last part, the same form SceneName gives to a
        // requested scene.
        if (engine::AssetPath::LastPart(scenePath) != scene) continue;
        CachedSceneBundles[scene] = bundle;
        // The id is kept under the same key as the bundle, so that UnloadSceneBundles can withdraw
        // the provider later.
        sceneProviders_[scene] = bundle->AddSceneProvider(engine::World::Current());
        return true;
    }
    return false;
}

void ResManager::UnloadSceneBundles() {
    // The providers are withdrawn first, so the world is not left offering scenes from bundles
    // that are being unloaded.
    for (auto& [scene, id] : sceneProviders_) engine::World::Current().RemoveSceneProvider(id);
    sceneProviders_.clear();
    // The bundles stay in the map here; ReadDownloadDir clears it at once, while OnSceneLoaded
    // leaves that to ClearDelay.
    for (auto& [scene, bundle] : CachedSceneBundles) bundle->Unload();
}

bool ResManager::ReqScene(const std::string& sceneArg) {
    const std::string scene = SceneName(sceneArg);
    if (!CachedSceneBundles.count(scene)) {
        if (auto file = DownloadedFiles.find(scene); file != DownloadedFiles.end()) {
            if (auto bytes = ReadPatchFile(file->second)) {
                auto bundle = AssetBundle::LoadFromMemory(std::move(*bytes), scene);
                // A true KeepIfWhole guarantees a bundle, so the Unload cannot meet a null
                // pointer. A whole bundle without the wanted scene is closed again, but its file
                // is not set aside.
                if (KeepIfWhole(scene, bundle) && !CacheSceneBundle(scene, bundle)) bundle->Unload();
            }
        }
    }
    // The world gives the answer, so a scene that needs no patch is reported as loadable too.
    return engine::World::Current().CanLoadScene(scene);
}

void ResManager::ReqSceneAsync(const std::string& sceneArg, SceneCallback callback) {
    const std::string scene = SceneName(sceneArg);
    auto file = DownloadedFiles.find(scene);
    // Nothing has to be opened in either case, so the caller is answered before this function
    // returns.
    if (CachedSceneBundles.count(scene) || file == DownloadedFiles.end()) {
        if (callback) {
            bool can = engine::World::Current().CanLoadScene(scene);
            engine::World::Guard("ReqSceneAsync callback", scene, [&] { callback(can); });
        }
        return;
    }
    if (auto it = AsyncLoadingSceneQueue.find(scene); it != AsyncLoadingSceneQueue.end()) {
        it->second->callbacks.push_back(std::move(callback));
        return;
    }
    auto pending = std::make_shared<PendingScene>();
    pending->callbacks.push_back(std::move(callback));
    AsyncLoadingSceneQueue[scene] = pending;
    auto bytes = ReadPatchFile(file->second);
    // After a failed read an empty buffer is passed on: the coroutine then skips the opening and
    // still answers everyone waiting.
    StartCoroutine(AsyncCreateABReqScene(scene, bytes ? std::move(*bytes) : std::vector<uint8_t>{}, pending));
}

engine::Coroutine ResManager::AsyncCreateABReqScene(std::string scene, std::vector<uint8_t> bytes,
                                                    std::shared_ptr<PendingScene> pending) {
    const uint64_t generation = scanGeneration_;
    if (!bytes.empty()) {
        auto open = AssetBundle::LoadFromMemoryAsync(std::move(bytes), scene);
        co_await engine::WaitUntil([r = open.get()] { return r->isDone(); });
        auto bundle = open->Get<AssetBundle>();
        if (!bundle && generation == scanGeneration_) KeepIfWhole(scene, bundle);
        // The bundle is closed if a rescan has outdated it, if ReqScene cached one for this scene
        // meanwhile, or if it lacks the scene. The order matters: CacheSceneBundle stores the
        // bundle, so it may run only once the first two are ruled out.
        if (bundle && (generation != scanGeneration_ || CachedSceneBundles.count(scene) ||
                       !CacheSceneBundle(scene, bundle)))
            bundle->Unload();
    }
    // As in Deliver, only this load's own entry is removed, and before the callbacks, which may
    // request the scene again.
    if (auto it = AsyncLoadingSceneQueue.find(scene);
        it != AsyncLoadingSceneQueue.end() && it->second == pending)
        AsyncLoadingSceneQueue.erase(it);
    // Asked once, after the bundle has been offered to the world, so all the callers get the same
    // answer.
    const bool can = engine::World::Current().CanLoadScene(scene);
    for (auto& callback : pending->callbacks)
        if (callback) engine::World::Guard("ReqSceneAsync callback", scene, [&] { callback(can); });
}

void ResManager::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    UnloadSceneBundles();
    StartCoroutine(ClearDelay());
}

engine::Coroutine ResManager::ClearDelay() {
    co_await engine::NextFrame();
    // This only drops the manager's references; an asset still held elsewhere lives on through its
    // shared pointer.
    CachedObjects.clear();
    CachedSceneBundles.clear();
}

// ---- streaming assets
// ----------------------------------------------------------------------------------------

std::string ResManager::GetUpdatedStreamingAssetPath(const std::string& path) const {
    // Folder and extension are ignored in this lookup: "Config/levels.json" is replaced by a
    // download named exactly "levels".
    if (auto it = DownloadedFiles.find(FileNameWithoutExtension(path)); it != DownloadedFiles.end())
        return FileUrl("file://", it->second.fullPath);
    std::string joined = engine::StreamingAssets::PathOf(path);
    if (joined.empty()) return {};
    // A joined path that is already an address is returned untouched, without a second prefix or
    // any escaping.
    if (joined.find("://") != std::string::npos) return joined;
    return FileUrl("file://", joined);
}

WebRequest::Ptr ResManager::LoadStreamingAsset(const std::string& path) {
    auto request = WebRequest::Get(GetUpdatedStreamingAssetPath(path));
    // Blocks the calling thread until the request has finished.
    request->SendAndWait();
    return request;
}

void ResManager::LoadStreamingAssetAsync(const std::string& path, RequestCallback callback) {
    // The address is settled now rather than inside the task, so a later rescan does not change
    // which file is read.
    StartCoroutine(AsyncLoadStreamingAsset(GetUpdatedStreamingAssetPath(path), std::move(callback)));
}

engine::Coroutine ResManager::AsyncLoadStreamingAsset(std::string url, RequestCallback callback) {
    auto request = WebRequest::Get(url);
    request->Send();
    co_await engine::WaitUntil([r = request.get()] { return r->isDone(); });
    if (callback) engine::World::Guard("LoadStreamingAssetAsync callback", url, [&] { callback(request); });
}

// ---- saved downloads
// -----------------------------------------------------------------------------------------

bool ResManager::SaveAsset(const std::string& dir, const std::string& url, const WebRequest& request) {
    const std::string file = SavedDownloadPath(dir, url);
    // Existence is tested before the request, so even a failed request gives true when an earlier
    // download is already saved.
    if (Files::Exists(file)) return true;
    // Only a whole, successful reply is worth keeping: a broken picture would be served for ever.
    if (!request.isDone() || !request.error().empty()) {
        engine::Debug::LogError("SaveAsset " + url + ": the download did not succeed" +
                                (request.error().empty() ? std::string() : ": " + request.error()));
        return false;
    }
    // Takes the part before the last slash: "/ads/372029373" gives "/ads". A path without a slash
    // gives an empty folder, and no directory is created.
    const std::string folder =
        file.substr(0, file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/'));
    if (!folder.empty() && !Files::IsDirectory(folder)) {
        if (engine::FileResult r = Files::CreateDirectories(folder); !r) {
            engine::Debug::LogError("SaveAsset " + url + ": " + r.error);
            return false;
        }
    }
    // The write has to be atomic because the loads below judge a saved file by its existence
    // alone; a half-written one would pass as complete.
    if (engine::FileResult r = Files::WriteFileAtomic(file, request.downloadHandler().data()); !r) {
        engine::Debug::LogError("SaveAsset " + url + ": " + r.error);
        return false;
    }
    return true;
}

WebRequest::Ptr ResManager::LoadAsset(const std::string& dir, const std::string& url) {
    const std::string file = SavedDownloadPath(dir, url);
    auto request = WebRequest::Get(Files::Exists(file) ? FileUrl("file:///", file) : url);
    request->SendAndWait();
    return request;
}

void ResManager::LoadAssetAsync(const std::string& dir, const std::string& url, RequestCallback callback) {
    const std::string file = SavedDownloadPath(dir, url);
    // Whether to read the disk or the URL is decided at the call, so a file saved after that is
    // not picked up by this request.
    StartCoroutine(
        AsyncLoadAsset(Files::Exists(file) ? FileUrl("file:///", file) : url, std::move(callback)));
}

engine::Coroutine ResManager::AsyncLoadAsset(std::string url, RequestCallback callback) {
    auto request = WebRequest::Get(url);
    request->Send();
    co_await engine::WaitUntil([r = request.get()] { return r->isDone(); });
    if (callback) engine::World::Guard("LoadAssetAsync callback", url, [&] { callback(request); });
}

bool ResManager::RemoveAsset(const std::string& dir, const std::string& url) {
    // The file is found by hashing again, so `dir` and `url` must be exactly those given to
    // SaveAsset.
    return static_cast<bool>(Files::Delete(SavedDownloadPath(dir, url)));
}
