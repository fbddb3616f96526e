#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, texts). It lives on an object with a
// RectTransform under a Canvas. The colour drawn is `color` times the cross-fade tint, with the alpha also
// multiplied by the cross-fade alpha and the canvas groups above; tweens fade graphics through the
// reflected "color" field, so `color` is never rewritten by the cross-fades.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class VertexHelper;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    /// What the graphic is drawn with; null draws with the default UI material.
    std::shared_ptr<Material> material;

    static void Describe(Reflect<Graphic>& r);

    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }
    /// The nearest enabled canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;

    /// Fades a multiplier on top of `color`'s alpha to `alpha` over `duration` seconds (game time, or
    /// unscaled time with `ignoreTimeScale`). A zero duration applies at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// Fades the tint multiplied into `color` (with `useAlpha` false the tint's alpha stays).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    float crossFadeAlpha() const { return fadeAlpha_; }
    Color tint() const { return tint_; }
    /// color x tint, alpha x cross-fade alpha (canvas groups come on top when drawing).
    Color drawColor() const;
    /// The material drawn with: `material`, or the default UI material when it is null.
    const std::shared_ptr<Material>& materialForRendering() const;

    /// Adds this graphic's drawing to `draw` (local space of its rect).
    virtual void Populate(CanvasDraw& draw) = 0;
    /// Whether a screen point (pixels, origin bottom left) falls on this graphic.
    virtual bool Raycast(Vector2 screenPoint) const;
    /// Sizes the rect to the content's own size (sprite pixels); nothing by default.
    virtual void SetNativeSize() {}

    void Update() override;

protected:
    /// Hands `vh` to the mesh modifiers on this object, then draws it with `texture`.
    void DrawMesh(CanvasDraw& draw, std::shared_ptr<Texture2D> texture, VertexHelper& vh);

private:
    struct Fade {
        bool running = false;
        float from = 0, to = 0;
        Color fromColor, toColor;
        float duration = 0, elapsed = 0;
        bool unscaled = false;
        bool useAlpha = true;
    };
    float fadeAlpha_ = 1;
    Color tint_ = Color::white();
    Fade alphaFade_, colorFade_;
};

}  // namespace engine
