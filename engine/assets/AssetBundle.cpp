/*
 * Checks a block of bytes once, then serves assets and scenes from it on demand. Open fills the
 * members that later calls read; LoadAsset and Resolve pick an entry, and LoadEntry copies out its
 * bytes, runs the matching loader and caches the result. References inside a loaded file come back
 * through Resolve, so loading is recursive and loading_ records what is in progress. Deferred work
 * refers to the bundle weakly and copes with its being gone.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Strictly longer, so a file named just like the suffix does not match and the path left after
// cutting is never empty.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

// ---- opening
// -------------------------------------------------------------------------------------------------

bool AssetBundle::Open(std::vector<uint8_t> bytes, std::string* why) {
    using bundle::Get;
    const size_t n = bytes.size();
    if (n < bundle::kHeaderBytes) return *why = "shorter than a bundle header", false;
    const uint8_t* b = bytes.data();
    if (std::memcmp(b, bundle::kMagic, 4) != 0) return *why = "not a bundle", false;
    uint64_t version = Get(b + 4, 4);
    if (version != bundle::kVersion)
        return *why = "version " + std::to_string(version) + " is not read here", false;
    uint64_t count = Get(b + 8, 4), indexBytes = Get(b + 12, 4), indexCrc = Get(b + 16, 4),
             reserved = Get(b + 20, 4);
    uint64_t blobBytes = Get(b + 24, 8);
    if (reserved != 0) return *why = "unknown header flags", false;
    if (count > bundle::kMaxEntries) return *why = "too many entries", false;
    // Compare without overflow: the header's sizes must add up to the file's size exactly.
    uint64_t rest = n - bundle::kHeaderBytes;
    // The first test keeps the subtraction from wrapping. With 100 bytes after the header and an
    // index of 40, blobBytes must be exactly 60.
    if (indexBytes > rest || blobBytes != rest - indexBytes)
        return *why = "sizes do not match the file's length", false;
    const uint8_t* index = b + bundle::kHeaderBytes;
    if (bundle::Crc32(index, indexBytes) != indexCrc) return *why = "index checksum mismatch", false;
    // Entries gather in locals and reach the members after the last check, so a failed Open leaves
    // the bundle as it was.
    std::vector<Entry> entries;
    std::set<std::string> names;
    size_t at = 0;
    for (uint64_t i = 0; i < count; ++i) {
        if (indexBytes - at < 2) return *why = "index ends early", false;
        size_t nameBytes = Get(index + at, 2);
        at += 2;
        // Behind the name come 20 bytes: offset in 8, size in 8, checksum in 4.
        if (nameBytes == 0 || nameBytes > bundle::kMaxNameBytes || indexBytes - at < nameBytes + 20)
            return *why = "index ends early", false;
        Entry e;
        e.fileName.assign(reinterpret_cast<const char*>(index + at), nameBytes);
        at += nameBytes;
        e.offset = Get(index + at, 8);
        e.size = Get(index + at + 8, 8);
        uint64_t crc = Get(index + at + 16, 4);
        at += 20;
        if (!AssetPath::IsSafe(e.fileName)) return *why = "bad entry name", false;
        if (!names.insert(e.fileName).second) return *why = "entry '" + e.fileName + "' appears twice", false;
        // Offsets count from the start of the blob area. Testing the offset first keeps the
        // subtraction from wrapping: with 100 blob bytes, offset 90 and size 20 fail because 20
        // exceeds the 10 left.
        if (e.offset > blobBytes || e.size > blobBytes - e.offset)
            return *why = "entry '" + e.fileName + "' lies outside the file", false;
        const uint8_t* blob = index + indexBytes + e.offset;
        if (bundle::Crc32(blob, e.size) != crc)
            return *why = "entry '" + e.fileName + "' checksum mismatch", false;
        if (EndsWith(e.fileName, kSceneExtension)) {
            e.extension = kSceneExtension;
            e.path = e.fileName.substr(0, e.fileName.size() - e.extension.size());
        } else {
            // The split uses the loaders registered at this moment; a kind registered later does
            // not change it.
            auto [path, extension] = AssetLoaders::Split(e.fileName);
            e.path = path;
            e.extension = extension;
        }
        entries.push_back(std::move(e));
    }
    if (at != indexBytes) return *why = "index holds more than its entries", false;
    bytes_ = std::move(bytes);
    blobStart_ = bundle::kHeaderBytes + indexBytes;
    entries_ = std::move(entries);
    loaded_ = true;
    return true;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes,
                                                         const std::string& name) {
    // A shared_ptr must own the bundle, because resolvers and scene builders reach it through
    // weak_from_this.
    auto b = std::make_shared<AssetBundle>();
    b->name = name;
    std::string why;
    if (!b->Open(std::move(bytes), &why)) {
        Debug::LogError(name + ": damaged bundle: " + why);
        return nullptr;
    }
    return b;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadFromMemoryAsync(
    std::vector<uint8_t> bytes, const std::string& name,
    std::function<void(std::shared_ptr<AssetBundle>)> done) {
    auto request = std::make_shared<AssetRequest>();
    // The lambda is not mutable, so a vector captured directly would be const; behind a shared_ptr
    // the bytes can be moved out. The task is therefore good for one run.
    auto shared = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    World::Current().Post([request, shared, name, done = std::move(done)] {
        auto bundle = LoadFromMemory(std::move(*shared), name);
        request->Complete(bundle);
        if (done) done(bundle);
    });
    return request;
}

// entries_ stays, so names and Contains still answer afterwards; loaded_ is what stops loads from
// reaching the freed bytes.
void AssetBundle::Unload() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    cache_.clear();
    loaded_ = false;
}

// ---- lookup and loading
// --------------------------------------------------------------------------------------

const AssetBundle::Entry* AssetBundle::FindEntry(const std::string& name, std::type_index type,
                                                 bool exactOnly) const {
    // Two passes let a full path win over a last part whatever the bundle order: asked for
    // "Board", an entry "Board" is chosen even when "UI/Board" comes first. Entries without a
    // loader for the type are passed over.
    AssetLoader loader;
    for (const Entry& e : entries_)
        if (e.path == name && AssetLoaders::Find(e.extension, type, &loader)) return &e;
    if (exactOnly) return nullptr;
    for (const Entry& e : entries_)
        if (AssetPath::LastPart(e.path) == name && AssetLoaders::Find(e.extension, type, &loader)) return &e;
    return nullptr;
}

// Ignores types, so true does not promise that LoadAsset finds something for a given type.
bool AssetBundle::Contains(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.path == name || e.fileName == name || AssetPath::LastPart(e.path) == name) return true;
    return false;
}

// Callers check loaded_ first, since after Unload the range would lie outside bytes_. The copy
// stays valid even if the bundle is unloaded while a loader runs.
std::vector<uint8_t> AssetBundle::Bytes(const Entry& e) const {
    auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(blobStart_ + e.offset);
    return std::vector<uint8_t>(start, start + static_cast<std::ptrdiff_t>(e.size));
}

std::shared_ptr<Asset> AssetBundle::LoadEntry(const Entry& e, std::type_index type) {
    AssetLoader loader;
    if (!AssetLoaders::Find(e.extension, type, &loader)) return nullptr;
    // The loader's type is part of the key because one file may be read by different loaders, each
    // making its own object.
    std::string key = e.fileName + '\n' + loader.type.name();
    if (auto it = cache_.find(key); it != cache_.end()) {
        if (AssetLoaders::Produces(loader, *it->second, type)) return it->second;
        return nullptr;
    }
    std::string fileName = name + ":" + e.fileName;
    // If A loads B and B asks for A, the inner request finds A's key and gets null where it would
    // otherwise recurse without end.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        Debug::LogError(fileName + ": refers to itself through its references");
        return nullptr;
    }
    std::vector<uint8_t> bytes = Bytes(e);
    AssetSource source;
    source.path = e.path;
    source.fileName = fileName;
    source.bytes = &bytes;
    // Held weakly so that a cached asset which keeps its resolver does not keep the bundle alive
    // in a circle.
    std::weak_ptr<AssetBundle> self = weak_from_this();
    source.resolve = [self](const std::string& p, std::type_index t) -> std::shared_ptr<Asset> {
        auto b = self.lock();
        return b ? b->Resolve(p, t) : Resources::Load(p, t);
    };
    loading_.push_back(key);
    std::shared_ptr<Asset> asset;
    World::Guard("asset loader", fileName, [&] { asset = loader.load(source); });
    // Must come before the returns below, or later loads of this entry would be reported as a
    // cycle.
    loading_.erase(std::find(loading_.begin(), loading_.end(), key));
    if (!asset) return nullptr;
    asset->name = AssetPath::LastPart(e.path);
    asset->path = e.path;
    // Cached before the type check, so the object can still answer a later request for its real
    // type. A failed load is not cached and is tried anew next time.
    cache_[key] = asset;
    if (const Asset& made = *asset; !AssetLoaders::Produces(loader, made, type)) {
        Debug::LogError(fileName + ": holds " + AssetLoaders::TypeName(typeid(made)) + ", not " +
                        AssetLoaders::TypeName(type));
        return nullptr;
    }
    return asset;
}

// References match by full path, so "Board" does not reach "Prefabs/Board" here. Once the bundle
// has a matching entry, its result stands even when null, with no second try in the resources.
std::shared_ptr<Asset> AssetBundle::Resolve(const std::string& path, std::type_index type) {
    if (loaded_)
        if (const Entry* e = FindEntry(path, type, true)) return LoadEntry(*e, type);
    return Resources::Load(path, type);
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& assetName, std::type_index type) {
    if (!loaded_) {
        Debug::LogError(name + ": '" + assetName + "' asked of an unloaded bundle");
        return nullptr;
    }
    const Entry* e = FindEntry(assetName, type, false);
    return e ? LoadEntry(*e, type) : nullptr;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(const std::string& assetName, std::type_index type,
                                                          std::function<void(std::shared_ptr<Asset>)> done) {
    auto request = std::make_shared<AssetRequest>();
    // A pending request does not keep the bundle alive. If it is gone when the task runs, the
    // request completes with null and done is still called.
    std::weak_ptr<AssetBundle> self = weak_from_this();
    World::Current().Post([request, self, assetName, type, done = std::move(done)] {
        auto b = self.lock();
        request->Complete(b ? b->LoadAsset(assetName, type) : nullptr);
        if (done) done(request->asset());
    });
    return request;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.fileName);
    return out;
}

// ---- scenes
// --------------------------------------------------------------------------------------------------

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (e.extension == kSceneExtension) out.push_back(e.path);
    return out;
}

// The builder keeps the file name and a weak reference, not an Entry pointer, because it may run
// after the bundle is gone. A full path beats a last part, and among equals the first entry wins.
World::SceneBuilder AssetBundle::SceneBuilder(const std::string& sceneName) {
    if (!loaded_) return {};
    const Entry* found = nullptr;
    for (const Entry& e : entries_)
        if (e.extension == kSceneExtension && e.path == sceneName) found = found ? found : &e;
    for (const Entry& e : entries_)
        if (!found && e.extension == kSceneExtension && AssetPath::LastPart(e.path) == sceneName) found = &e;
    if (!found) return {};
    std::weak_ptr<AssetBundle> self = weak_from_this();
    std::string fileName = found->fileName;
    return [self, fileName] {
        auto b = self.lock();
        if (!b || !b->loaded_) {
            Debug::LogError("Scene file " + fileName +
                            ": its bundle was unloaded before the scene was built");
            return;
        }
        for (const Entry& e : b->entries_) {
            if (e.fileName != fileName) continue;
            std::vector<uint8_t> bytes = b->Bytes(e);
            std::weak_ptr<AssetBundle> weak = b;
            AssetResolver resolve = [weak](const std::string& p,
                                           std::type_index t) -> std::shared_ptr<Asset> {
                auto bundle = weak.lock();
                return bundle ? bundle->Resolve(p, t) : Resources::Load(p, t);
            };
            // The view points into bytes, which therefore has to outlive the parsing.
            std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            if (auto scene = Template::Parse(text, b->name + ":" + fileName, resolve, Template::Kind::Scene))
                InstantiateScene(*scene);
            return;
        }
    };
}

// The world's provider does not own the bundle; once that is gone it answers with an empty
// builder.
int AssetBundle::AddSceneProvider(World& world) {
    std::weak_ptr<AssetBundle> self = weak_from_this();
    return world.AddSceneProvider([self](const std::string& sceneName) -> World::SceneBuilder {
        auto b = self.lock();
        return b ? b->SceneBuilder(sceneName) : World::SceneBuilder{};
    });
}

}  // namespace engine
