#pragma once
// A self-contained airdrop chest button with its own stored click ("CHEASTcLICK"): it shows 420 s after its
// last click, counting down also while hidden.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"

class CheastButton : public engine::Behaviour {
public:
    static constexpr const char* CHEASTcLICK = "CHEASTcLICK";
    int64_t remainTime = 0;

    void OnClickButton();
    engine::Coroutine UpdateTime();

    /// Whether the button shows now.
    bool IsShown() const;

    void Start() override;
    static void Describe(engine::Reflect<CheastButton>& r);

private:
    void StartCountdown();
    /// Hidden, the button stays active under a see-through group that takes no touches, so its own
    /// countdown goes on.
    void SetShown(bool shown);
};
