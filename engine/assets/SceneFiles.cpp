/*
 * Offers the files of the scene folder to a World as scenes. The provider only checks that a file
 * exists and returns a builder; the builder reads, parses and instantiates the scene when it is
 * run. References inside a scene go through Resources::Load and so share its cache.
 */
#include "engine/assets/SceneFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::string SceneFile(const std::string& sceneName) {
    return AssetPath::Join(Application::scenesPath(), sceneName, kSceneExtension);
}
}  // namespace

std::shared_ptr<Template> LoadSceneFile(const std::string& sceneName) {
    std::string file = SceneFile(sceneName);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    AssetResolver resolve = [](const std::string& p, std::type_index t) { return Resources::Load(p, t); };
    return Template::Parse(text.str(), sceneName + kSceneExtension, resolve, Template::Kind::Scene);
}

int RegisterSceneFiles(World& world) {
    return world.AddSceneProvider([](const std::string& sceneName) -> World::SceneBuilder {
        // Scene names may come from the command line or downloaded content: only files inside the folder.
        std::string file = SceneFile(sceneName);
        std::error_code ec;
        // An empty builder stands for no such scene in this folder.
        if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return {};
        return [sceneName] {
            // The file is opened by name only now, so one that has vanished or turned bad since
            // the check creates no objects.
            if (auto scene = LoadSceneFile(sceneName)) InstantiateScene(*scene);
        };
    });
}

int RegisterSceneFiles() {
    return RegisterSceneFiles(World::Current());
}

}  // namespace engine
