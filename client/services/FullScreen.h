#pragma once
// FullScreen stretches a panel over the layout's game area (ScreenFit), or, on the sides whose ExtendTo...
// flag is off, only up to the safe-area panel's edge. The panel keeps its anchors and pivot at its parent's
// centre. It fits itself when enabled and again whenever its own rectangle, the game area or the safe-area
// panel changed.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace GameClient {

class FullScreen : public engine::Behaviour {
public:
    bool ExtendToTop = true;
    bool ExtendToBottom = true;
    bool ExtendToLeft = true;
    bool ExtendToRight = true;

    /// Places and sizes the panel; nothing without a ScreenFit or without a parent.
    void Fit();

    void OnEnable() override;
    void LateUpdate() override;
    static void Describe(engine::Reflect<FullScreen>& r);

private:
    // What the last fit was made against: the panel's own size and the two areas it follows.
    struct Seen {
        engine::Vector2 own, area, safe, safeScale;
        engine::Vector3 safePosition;
        bool operator==(const Seen&) const = default;
    };
    Seen Look() const;
    Seen seen_{};
};

}  // namespace GameClient
