#pragma once
// Scenes as files: "<Application::scenesPath()>/<Name>.scene.json" ("assets/Scenes/Play.scene.json"), in
// the template format with any number of roots (FORMAT.md). The World does the rest of a scene load: it
// destroys the old scene's objects first and raises the scene-loaded event after.

#include <memory>
#include <string>

#include "engine/assets/Template.h"

namespace engine {

class World;

inline constexpr const char* kSceneExtension = ".scene.json";

/// Registers the scene folder with `world` as a scene provider; returns the provider id. A scene's objects
/// are created in file order, then get Awake/OnEnable. A bad scene file logs one error and creates nothing.
int RegisterSceneFiles(World& world);
/// The same for the current world.
int RegisterSceneFiles();

/// Reads the scene file of that name; null when there is none or it is bad (logged).
std::shared_ptr<Template> LoadSceneFile(const std::string& sceneName);

}  // namespace engine
