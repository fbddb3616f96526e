/*
 * Keeps one process-wide list of loaders and answers from it which loader fits an extension and a
 * requested type. Lookups go through S(), which registers the built-in kinds on first use, and
 * list order decides between loaders that both fit.
 */
#include "engine/assets/AssetLoaders.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

void RegisterBuiltinAssetLoaders();  // BuiltinLoaders.cpp

namespace {
struct Store {
    std::vector<AssetLoader> loaders;
    bool builtins = false;
};

Store& S() {
    static Store* s = new Store();
    // Built-ins go first, so a part that registers before the first load still comes after them.
    if (!s->builtins) {
        // Set before the call because Register itself enters S(); otherwise the two would recurse
        // without end.
        s->builtins = true;
        RegisterBuiltinAssetLoaders();
    }
    return *s;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void AssetSource::Error(const std::string& message) const {
    Debug::LogError(fileName + ": " + message);
}

bool AssetLoader::Serves(std::type_index requested) const {
    // A serves function replaces the default rule entirely, including its answer for the base
    // Asset.
    if (serves) return serves(requested);
    return requested == type || requested == std::type_index(typeid(Asset));
}

void AssetLoaders::Register(AssetLoader loader) {
    Store& s = S();
    // Replacing in place keeps the loader's position, and with it its precedence in Find.
    for (auto& l : s.loaders)
        if (l.extension == loader.extension && l.type == loader.type) {
            l = std::move(loader);
            return;
        }
    s.loaders.push_back(std::move(loader));
}

std::vector<AssetLoader> AssetLoaders::For(std::type_index type) {
    std::vector<AssetLoader> out;
    for (auto& l : S().loaders)
        if (l.Serves(type)) out.push_back(l);
    return out;
}

// With ".json" and ".prefab.json" registered, "Board.prefab.json" splits into "Board" and
// ".prefab.json". A name equal to an extension is not split, so the path never becomes empty that
// way.
std::pair<std::string, std::string> AssetLoaders::Split(const std::string& fileName) {
    std::string best;
    for (auto& l : S().loaders)
        if (l.extension.size() > best.size() && fileName.size() > l.extension.size() &&
            EndsWith(fileName, l.extension))
            best = l.extension;
    return {fileName.substr(0, fileName.size() - best.size()), best};
}

// Copies the loader out, so the caller's one survives later registrations; out is untouched on a
// miss.
bool AssetLoaders::Find(const std::string& extension, std::type_index type, AssetLoader* out) {
    for (auto& l : S().loaders)
        if (l.extension == extension && l.Serves(type)) {
            *out = l;
            return true;
        }
    return false;
}

bool AssetLoaders::Produces(const AssetLoader& loader, const Asset& asset, std::type_index requested) {
    if (requested == std::type_index(typeid(Asset)) || requested == loader.type) return true;
    // Compares the exact dynamic type, so an object of a class derived from the requested one does
    // not pass here.
    return std::type_index(typeid(asset)) == requested;
}

std::string AssetLoaders::TypeName(std::type_index type) {
    for (auto& l : S().loaders)
        if (l.type == type) return l.typeName;
    if (const TypeInfo* info = TypeRegistry::Of(type)) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    // The demangled name is allocated with malloc and belongs to the caller; free accepts null
    // after a failure.
    std::free(demangled);
    return out;
}

}  // namespace engine
