#pragma once
// UITarget: the target panel, one slot per level target (icon, what remains, a tick when done). The main
// panel sits in the in-level display (UITop::uiTarget) and counts down as collected pieces land on it; a copy
// with `isMain` false (on another screen) shows what the main panel still misses.

#include <array>

#include "board/services/IUITarget.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-data/data/GameEnums.h"

class UITarget : public IUITarget {
public:
    // ---- fields; target1..target4 (the icons) come from IUITarget ----
    engine::Ref<engine::Text> target1Amount;
    engine::Ref<engine::Image> target1Tick;
    int target1Count = 0;
    engine::Ref<engine::Text> target2Amount;
    engine::Ref<engine::Image> target2Tick;
    int target2Count = 0;
    engine::Ref<engine::Text> target3Amount;
    engine::Ref<engine::Image> target3Tick;
    int target3Count = 0;
    engine::Ref<engine::Text> target4Amount;
    engine::Ref<engine::Image> target4Tick;
    int target4Count = 0;
    bool isMain = true;

    /// Sets the slots up from the loaded level (icon by target kind, amount, tick hidden).
    void Start() override;
    /// A collected piece reached slot `target` (1..4; any other value does nothing): the icon pulses, the
    /// amount goes down by one, and at 0 the amount gives way to the tick.
    void UpdateTargetAmount(int target) override;
    /// Pulses an icon: up to 1.2 in 0.2 s, back to 1 after 0.2 s.
    engine::Coroutine doScale(engine::Ref<engine::GameObject> icon);

    /// What remains of slot 1..4 (0 for other numbers).
    int Count(int slot) const;
    /// The icon template for a target kind and colour, and whether the kind has an icon at all.
    struct Icon {
        bool shown = false;
        std::string path;
        bool scaled = false;
        engine::Vector3 scale;
    };
    static Icon IconFor(TARGET_TYPE type, int color);

    static void Describe(engine::Reflect<UITarget>& r);

private:
    struct Slot {
        engine::Ref<engine::Image>* icon;
        engine::Ref<engine::Text>* amount;
        engine::Ref<engine::Image>* tick;
        int* count;
    };
    Slot SlotAt(int slot);
};
