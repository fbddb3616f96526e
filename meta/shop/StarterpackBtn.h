#pragma once
// The map's starter-pack button: offered until the pack is obtained ("hadAlreadyPayStarterpack"), then hidden
// for good. It opens the purchase variant of the pack where purchases are on, else the video variant. A
// per-scene singleton.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "game-data/services/IPopupOpener.h"

class StarterpackBtn : public Singleton<StarterpackBtn> {
public:
    engine::Ref<IPopupOpener> starterpackPopup;     // the video variant
    engine::Ref<IPopupOpener> starterpackPopupIap;  // the purchase variant
    engine::Ref<engine::GameObject> btn;

    void StarterPackBtnClick();
    /// Whether the pack was obtained (stored).
    static bool Obtained();

    void Awake() override;
    static void Describe(engine::Reflect<StarterpackBtn>& r);
};
