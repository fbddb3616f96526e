/*
 * Registers six abstract components under their own names. IHelp, IBooster, ICommonTip and
 * ISkipSettlementBtn have no entry here: they are plain interfaces that do not derive from a
 * component and have no Describe.
 */
#include "board/services/RegisterBoardServiceTypes.h"

#include "board/services/ICookieScoreText.h"
#include "board/services/IPopup.h"
#include "board/services/ISimpleFlyItem.h"
#include "board/services/IUITarget.h"
#include "board/services/IUITop.h"
#include "board/services/IUVChainLightning.h"
#include "engine/core/Reflect.h"

void RegisterBoardServiceTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<IPopup>("IPopup");
    TypeRegistry::Register<IUITop>("IUITop");
    TypeRegistry::Register<IUITarget>("IUITarget");
    TypeRegistry::Register<ICookieScoreText>("ICookieScoreText");
    TypeRegistry::Register<ISimpleFlyItem>("ISimpleFlyItem");
    TypeRegistry::Register<IUVChainLightning>("IUVChainLightning");
}
