/*
 * Ties component classes to text names in the engine's TypeRegistry, in one straight pass with no
 * state of its own. Each name is the bare class name without its namespace, so classes from
 * TesselUI, Tessel, Game, BrindleUtility and engine share one flat set of names. The name is a
 * separate string literal, so renaming a class does not change the name it is registered under;
 * templates and scenes that use the old name depend on that string.
 */
#include "ui/widgets/RegisterWidgetTypes.h"

#include "engine/core/Reflect.h"
#include "engine/world/NavMeshAgent.h"
#include "ui/utility/SceneTools.h"
#include "ui/widgets/AnimatorCheckEnd.h"
#include "ui/widgets/CircleImage.h"
#include "ui/widgets/ClipImageByMoveVert.h"
#include "ui/widgets/CutCornerClipEffect.h"
#include "ui/widgets/DarkHole.h"
#include "ui/widgets/DebugStencilInfo.h"
#include "ui/widgets/DemoLoopEndLog.h"
#include "ui/widgets/HoleFollowers.h"
#include "ui/widgets/MulMatParticle.h"
#include "ui/widgets/PotSprite.h"
#include "ui/widgets/QuadMask.h"
#include "ui/widgets/RawImagePot.h"
#include "ui/widgets/SliderColors.h"
#include "ui/widgets/UVMove.h"
#include "ui/widgets/VegetationWind.h"

namespace TesselUI {

void RegisterWidgetTypes() {
    using engine::TypeRegistry;
    // small display widgets
    TypeRegistry::Register<SliderColors>("SliderColors");
    TypeRegistry::Register<AnimatorCheckEnd>("AnimatorCheckEnd");
    TypeRegistry::Register<UVMove>("UVMove");
    // Qualified because the class lives in Game, outside the enclosing TesselUI; the registered
    // name still drops the namespace.
    TypeRegistry::Register<Game::VegetationWind>("VegetationWind");
    TypeRegistry::Register<MulMatParticle>("MulMatParticle");
    TypeRegistry::Register<DebugStencilInfo>("DebugStencilInfo");
    TypeRegistry::Register<DemoLoopEndLog>("DemoLoopEndLog");

    // mesh sprite and fixed-size raw image
    TypeRegistry::Register<Tessel::PotSprite>("PotSprite");
    TypeRegistry::Register<RawImagePot>("RawImagePot");

    // screen masks
    TypeRegistry::Register<Tessel::QuadMask>("QuadMask");
    TypeRegistry::Register<Game::DarkHole>("DarkHole");
    TypeRegistry::Register<Game::QuadMaskTest>("QuadMaskTest");
    TypeRegistry::Register<Game::DarkHoleTest>("DarkHoleTest");

    // circle and clipped images
    TypeRegistry::Register<CircleImage>("CircleImage");
    TypeRegistry::Register<ClipImageByMoveVert>("ClipImageByMoveVert");
    TypeRegistry::Register<CutCornerClipEffect>("CutCornerClipEffect");

    // scene tools
    TypeRegistry::Register<engine::NavMeshAgent>("NavMeshAgent");
    // Short names such as Move and Rotate carry no hint of BrindleUtility, so a namesake from
    // another namespace would need a different string.
    TypeRegistry::Register<BrindleUtility::CameraFly>("CameraFly");
    TypeRegistry::Register<BrindleUtility::Move>("Move");
    TypeRegistry::Register<BrindleUtility::Rotate>("Rotate");
    TypeRegistry::Register<BrindleUtility::SampleAnimation>("SampleAnimation");
    TypeRegistry::Register<BrindleUtility::ShowGizmosIcon>("ShowGizmosIcon");
    TypeRegistry::Register<Game::DontDestroyThis>("DontDestroyThis");
}

}  // namespace TesselUI
