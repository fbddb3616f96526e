/*
 * Fills the type registry layer by layer and then hooks up input, audio and the two render passes,
 * so that a world can build and run the game's objects.
 */
#include "app/RegisterAllTypes.h"

#include "board/RegisterBoardTypes.h"
#include "client/RegisterClientTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/CanvasRenderPass.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/world/WorldRenderPass.h"
#include "engine/world/WorldTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "game-data/RegisterGameDataTypes.h"
#include "level-flow/RegisterLevelFlowTypes.h"
#include "meta/RegisterMetaTypes.h"
#include "ui/RegisterUiTypes.h"

namespace tessel {

void RegisterAllTypes() {
    // The engine's kinds first: the game's templates name them.
    engine::RegisterWorldTypes();
    // Two functions share this name, one in the engine and one at global scope for the UI
    // framework. The qualifiers keep them apart, and both calls are needed.
    engine::RegisterUiTypes();
    engine::RegisterTweenTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    // Then the layers, lowest first.
    RegisterFrameworkTypes();
    RegisterGameDataTypes();
    RegisterBoardTypes();
    ::RegisterUiTypes();  // the UI framework's atlases (the loading tips)
    RegisterLevelFlowTypes();
    RegisterClientTypes();
    RegisterMetaTypes();

    // From here on the calls set up per-frame systems and add no component types.
    engine::Input::Attach();
    engine::AudioSystem::Attach();
    engine::WorldRenderPass::Attach();
    engine::CanvasRenderPass::Register();
}

}  // namespace tessel
