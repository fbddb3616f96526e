/*
 * Fills the type registry with the components of the level screens and connects the board's toasts
 * to CommonTip. The order matters between layers: the framework, game-data and board types are
 * registered before the components that build on them. The toast service is handed over last, as a
 * pointer to an object that lives on after the call.
 */
#include "level-flow/RegisterLevelFlowTypes.h"

#include "board/services/BoardServices.h"
#include "board/services/RegisterBoardServiceTypes.h"
#include "engine/core/Reflect.h"
#include "framework/RegisterFrameworkTypes.h"
#include "game-data/RegisterGameDataTypes.h"
#include "level-flow/Booster.h"
#include "level-flow/CommonPopup.h"
#include "level-flow/CommonTip.h"
#include "level-flow/FinalLosePopup.h"
#include "level-flow/CookieScoreText.h"
#include "level-flow/Help.h"
#include "level-flow/HelpPopup.h"
#include "level-flow/PointerCalls.h"
#include "level-flow/Popup.h"
#include "level-flow/PopupOpener.h"
#include "level-flow/PropFly.h"
#include "level-flow/SimpleFlyItem.h"
#include "level-flow/SkipSettlementBtn.h"
#include "level-flow/SoundPlayTime.h"
#include "level-flow/SpriteFrameAnim.h"
#include "level-flow/SpriteSwapper.h"
#include "level-flow/TimeLabel.h"
#include "level-flow/UIBoosterPopup.h"
#include "level-flow/UILosePopup.h"
#include "level-flow/UITarget.h"
#include "level-flow/UITop.h"
#include "level-flow/LoadingTipsRandom.h"
#include "level-flow/ScaleToScreenSize.h"
#include "level-flow/SceneTransition.h"
#include "level-flow/SplashScene.h"
#include "level-flow/Transition.h"
#include "level-flow/UILevel.h"
#include "level-flow/UILevelPopup.h"
#include "level-flow/UVChainLightning.h"
#include "level-flow/UIWinPopup.h"
#include "level-flow/plus5MovePopup.h"

namespace {
// The board shows toasts through its locator; this hands them to CommonTip.
class CommonTipService final : public ICommonTip {
public:
    // Holds no state and passes straight on to the static CommonTip::Show, so one object can serve
    // every toast the board asks for.
    void Show(const std::string& text) override { CommonTip::Show(text); }
};
}  // namespace

void RegisterLevelFlowTypes() {
    // The layers below first: the seams are the bases of the components here, and the templates name the
    // framework's localised labels.
    RegisterFrameworkTypes();
    // PopupOpener's Describe names IPopupOpener as its base, which comes from the game-data
    // services, while Popup and SimpleFlyItem name bases from the board services. A new component
    // with such a base belongs after these calls too.
    RegisterGameDataTypes();
    RegisterBoardServiceTypes();

    using engine::TypeRegistry;
    // The registered name is a string of its own, here the same as the class name. Renaming a
    // class in C++ does not change it, and changing the string changes the name under which the
    // type is registered.
    TypeRegistry::Register<Popup>("Popup");
    TypeRegistry::Register<PopupOpener>("PopupOpener");
    TypeRegistry::Register<CommonTip>("CommonTip");
    TypeRegistry::Register<CommonPopup>("CommonPopup");
    TypeRegistry::Register<UITop>("UITop");
    TypeRegistry::Register<UITarget>("UITarget");
    TypeRegistry::Register<TimeLabel>("TimeLabel");
    // Scenes and their changes, the level buttons and the pre-level popup.
    TypeRegistry::Register<SceneTransition>("SceneTransition");
    TypeRegistry::Register<Transition>("Transition");
    TypeRegistry::Register<SplashScene>("SplashScene");
    TypeRegistry::Register<ScaleToScreenSize>("ScaleToScreenSize");
    TypeRegistry::Register<LoadingTipsRandom>("LoadingTipsRandom");
    TypeRegistry::Register<UILevel>("UILevel");
    TypeRegistry::Register<UILevelPopup>("UILevelPopup");
    // Floating scores, flying rewards and small effects.
    TypeRegistry::Register<CookieScoreText>("CookieScoreText");
    TypeRegistry::Register<SimpleFlyItem>("SimpleFlyItem");
    TypeRegistry::Register<PropFly>("PropFly");
    TypeRegistry::Register<UVChainLightning>("UVChainLightning");
    TypeRegistry::Register<SpriteSwapper>("SpriteSwapper");
    TypeRegistry::Register<SpriteFrameAnim>("SpriteFrameAnim");
    TypeRegistry::Register<SoundPlayTime>("SoundPlayTime");
    TypeRegistry::Register<UIWinPopup>("UIWinPopup");
    // Its Describe gives engine::Behaviour as the base and leaves out Singleton and
    // ISkipSettlementBtn.
    TypeRegistry::Register<SkipSettlementBtn>("SkipSettlementBtn");
    TypeRegistry::Register<UILosePopup>("UILosePopup");
    TypeRegistry::Register<FinalLosePopup>("FinalLosePopup");
    // The lower-case first letter matches the class name, so keep it when tidying the list.
    TypeRegistry::Register<plus5MovePopup>("plus5MovePopup");
    TypeRegistry::Register<Help>("Help");
    TypeRegistry::Register<HelpPopup>("HelpPopup");
    TypeRegistry::Register<PointerCalls>("PointerCalls");
    TypeRegistry::Register<Booster>("Booster");
    TypeRegistry::Register<UIBoosterPopup>("UIBoosterPopup");

    // Static because BoardServices receives its address: an ordinary local would be gone when this
    // function returns. It is built on the first call, and a repeated call hands over the same
    // object.
    static CommonTipService tips;
    BoardServices::SetCommonTip(&tips);
}
