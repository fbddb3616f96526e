/*
 * Connects sprite atlas requests to the localised resource loader in two stages: registration
 * queues the subscription to run after the first scene load, and the subscribed handler then
 * answers a request by its tag. Function-local flags guard both stages, so repeated calls add no
 * second handler.
 */
#include "client/services/AtlasLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/localisation/LResources.h"

namespace GameClient {

void AtlasLoader::Init() {
    static bool subscribed = false;
    if (subscribed) return;
    subscribed = true;
    engine::SpriteAtlasManager::atlasRequested().Add(&SpriteAtlasManagerOnAtlasRequested);
    engine::SpriteAtlasManager::atlasRegistered().Add([](const std::shared_ptr<engine::SpriteAtlas>&) {});
}

void AtlasLoader::RegisterInit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Application::AddAfterFirstSceneLoad(&Init);
}

void AtlasLoader::SpriteAtlasManagerOnAtlasRequested(const std::string& tag,
                                                     const engine::SpriteAtlasManager::AtlasAction& action) {
    engine::Debug::Log("请求图集" + tag);
    std::shared_ptr<engine::SpriteAtlas> atlas;
    try {
        atlas = Tessel::Localization::LResources::Load<engine::SpriteAtlas>(tag);
    } catch (const std::exception& e) {
        // Something else than an atlas at that path: no atlas for the tag.
        engine::Debug::LogError("请求图集" + tag + ": " + e.what());
    }
    // Reached after a caught exception too, with atlas still null, so the requester gets an answer
    // even when the load threw.
    action(atlas);
}

}  // namespace GameClient
