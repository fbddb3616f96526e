#pragma once
// The loader registry: which file extension makes which asset type. The asset database (Resources) and
// bundles both look files up through it, so a part of the engine adds an asset kind with one call:
//
//   engine::AssetLoaders::Register<AnimatorController>(".controller.json", "AnimatorController",
//       [](const engine::AssetSource& src) -> std::shared_ptr<engine::Asset> { ... });
//
// One resource path may have files of several kinds ("blue.png" and "blue.prefab.json"); the type the caller
// asks for picks the loader, and so the file. The built-in kinds are registered on first use.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

/// Loads another asset that a file refers to, by resource path and type; null when there is none.
using AssetResolver = std::function<std::shared_ptr<Asset>(const std::string& path, std::type_index type)>;

/// What a loader reads: the file's bytes and where they came from.
struct AssetSource {
    std::string path;      // resource path without extension ("Prefabs/Board")
    std::string fileName;  // names the file in messages ("Prefabs/Board.prefab.json")
    std::string diskPath;  // the file on disk; empty when it came from a bundle
    const std::vector<uint8_t>* bytes = nullptr;
    AssetResolver resolve;  // same bundle first, then the resources

    /// Logs "<fileName>: <message>" as an error (the one line a bad file gets).
    void Error(const std::string& message) const;
};

/// Makes the asset from a file; null after logging through AssetSource::Error when the file is bad.
using AssetLoadFn = std::function<std::shared_ptr<Asset>(const AssetSource& source)>;

struct AssetLoader {
    std::string extension;                // with its dot, may be compound (".prefab.json")
    std::type_index type = typeid(void);  // what it makes
    std::string typeName;                 // for messages ("Texture2D")
    AssetLoadFn load;
    /// Whether a request for `requested` may use this loader; unset: its own type or the base Asset.
    std::function<bool(std::type_index requested)> serves;

    bool Serves(std::type_index requested) const;
};

class AssetLoaders {
public:
    /// Adds a loader; one for the same extension and type as an earlier one replaces it in place.
    static void Register(AssetLoader loader);
    template <class T>
    static void Register(const std::string& extension, const std::string& typeName, AssetLoadFn load) {
        AssetLoader l;
        l.extension = extension;
        l.type = std::type_index(typeid(T));
        l.typeName = typeName;
        l.load = std::move(load);
        Register(std::move(l));
    }

    /// Loaders that can answer a request for `type`, in registration order (a copy: loading may register).
    static std::vector<AssetLoader> For(std::type_index type);
    /// Splits "Prefabs/Board.prefab.json" into the path and its longest registered extension; the
    /// extension is empty when none is registered.
    static std::pair<std::string, std::string> Split(const std::string& fileName);
    /// The loader for `extension` that serves `type` (the first registered), or none.
    static bool Find(const std::string& extension, std::type_index type, AssetLoader* out);
    /// Whether `asset`, made by `loader`, answers a request for `requested` (a loader that serves several
    /// types, as the settings loader does, may have made another one).
    static bool Produces(const AssetLoader& loader, const Asset& asset, std::type_index requested);
    /// The name a loader gave the type, else the C++ name.
    static std::string TypeName(std::type_index type);
};

}  // namespace engine
