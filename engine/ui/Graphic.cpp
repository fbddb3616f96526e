/*
 * Holds what drawable canvas elements share: finding their canvas, cross-fades, the final colour,
 * mesh drawing and the rect hit test. The two cross-fade calls either set the multiplier at once
 * or record a fade, which Update advances frame by frame. drawColor combines these multipliers
 * with the graphic's own colour when asked, so stopping or replacing a fade leaves that colour
 * intact.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

Canvas* Graphic::canvas() const {
    // The search starts at this object; a disabled canvas is passed over and the one above it can
    // still be found.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0) {
        alphaFade_.running = false;
        fadeAlpha_ = alpha;
        return;
    }
    // Starts from the present value, so a call during a running fade replaces it without a jump.
    alphaFade_ = Fade{true, fadeAlpha_, alpha, {}, {}, duration, 0, ignoreTimeScale, true};
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // With start and target alpha equal, the interpolation leaves alpha where it is now.
    if (!useAlpha) target.a = tint_.a;
    if (duration <= 0) {
        colorFade_.running = false;
        tint_ = target;
        return;
    }
    colorFade_ = Fade{true, 0, 0, tint_, target, duration, 0, ignoreTimeScale, useAlpha};
}

const std::shared_ptr<Material>& Graphic::materialForRendering() const {
    return material ? material : Material::DefaultUI();
}

Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= fadeAlpha_;
    return c;
}

void Graphic::Update() {
    auto advance = [](Fade& f) {
        f.elapsed += f.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The duration is above zero here, as shorter fades were applied at once and never set
        // running.
        float t = Mathf::Clamp01(f.elapsed / f.duration);
        if (t >= 1) f.running = false;
        return t;
    };
    if (alphaFade_.running) {
        float t = advance(alphaFade_);
        fadeAlpha_ = Mathf::Lerp(alphaFade_.from, alphaFade_.to, t);
    }
    if (colorFade_.running) {
        float t = advance(colorFade_);
        tint_ = Color::Lerp(colorFade_.fromColor, colorFade_.toColor, t);
    }
}

void Graphic::DrawMesh(CanvasDraw& draw, std::shared_ptr<Texture2D> texture, VertexHelper& vh) {
    // Modifiers must run before the vertex stream is taken, or their changes would miss the
    // drawing.
    for (IMeshModifier* m : gameObject()->GetComponents<IMeshModifier>()) m->ModifyMesh(vh);
    std::vector<UiVertex> stream;
    vh.GetUIVertexStream(stream);
    draw.Triangles(std::move(texture), stream);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    Canvas* c = canvas();
    if (!rt || !c) return false;
    // The rect is in local space, so the test also holds for moved, rotated or scaled graphics.
    Vector3 local = rt->InverseTransformPoint(c->ScreenToWorld(screenPoint));
    return rt->rect().Contains({local.x, local.y});
}

void Graphic::Describe(Reflect<Graphic>& r) {
    r.Base<Behaviour>();
    r.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    r.Method("SetNativeSize", &Graphic::SetNativeSize);
}

}  // namespace engine
