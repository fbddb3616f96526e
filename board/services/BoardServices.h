#pragma once
// BoardServices: the one place where the board reaches the level screens' singletons (UITop.Ins,
// CommonTip.Show, Help.instance, Booster.instance, SkipSettlementBtn.Ins) without including level-flow.
// Every accessor returns a reference that is never null: the registered service, or a stand-in that does
// nothing, so the board runs headless without the level screens.
//
// Scene components register when they wake and unregister when destroyed; the slot holds a Ref, so it also
// reads empty once the component is gone. The toast is a static facility and registers once at start-up.

#include <string>

#include "board/services/IBooster.h"
#include "board/services/ICommonTip.h"
#include "board/services/IHelp.h"
#include "board/services/ISkipSettlementBtn.h"
#include "board/services/IUITop.h"

namespace engine {
class Component;
}

class BoardServices {
public:
    /// UITop.Ins: the in-level display of the Play scene.
    static IUITop& UITop();
    /// CommonTip.Show(text).
    static ICommonTip& CommonTip();
    /// Help.instance: the tutorial of the current scene.
    static IHelp& Help();
    /// Booster.instance: the booster bar of the current scene.
    static IBooster& Booster();
    /// SkipSettlementBtn.Ins: the bonus-time skip button of the Play scene.
    static ISkipSettlementBtn& SkipSettlementBtn();

    /// Whether a real service is registered (the stand-in otherwise).
    static bool HasUITop();
    static bool HasHelp();
    static bool HasBooster();
    static bool HasSkipSettlementBtn();

    /// Registration by the display when it wakes; null clears.
    static void SetUITop(IUITop* ui);
    /// Clears the slot only while it still names `ui` (a later display may have replaced it).
    static void ResetUITop(const IUITop* ui);
    /// `help` must be a component (Help is one); null clears.
    static void SetHelp(IHelp* help);
    static void ResetHelp(const IHelp* help);
    /// `booster` must be a component (Booster is one); null clears.
    static void SetBooster(IBooster* booster);
    static void ResetBooster(const IBooster* booster);
    /// `button` must be a component (SkipSettlementBtn is one); null clears.
    static void SetSkipSettlementBtn(ISkipSettlementBtn* button);
    static void ResetSkipSettlementBtn(const ISkipSettlementBtn* button);
    /// An object that lives for the whole run (not a scene object); null restores the stand-in.
    static void SetCommonTip(ICommonTip* tips);
};
