#pragma once
// AtlasLoader answers the engine's requests for late-bound sprite atlases by loading the atlas named by the
// tag through the localised resource loader (the language's folder first, then the plain path).

#include <string>

#include "engine/assets/SpriteAtlasManager.h"

namespace GameClient {

class AtlasLoader {
public:
    /// Subscribes the answer to the engine's request event (and an empty handler to its registered event).
    /// Runs by itself once the application loaded its first scene (see RegisterInit); once per process.
    static void Init();
    /// Has Init run after the first scene load.
    static void RegisterInit();
    /// Logs "请求图集" + the tag and hands the atlas (null when not found) to `action`.
    static void SpriteAtlasManagerOnAtlasRequested(const std::string& tag,
                                                   const engine::SpriteAtlasManager::AtlasAction& action);
};

}  // namespace GameClient
