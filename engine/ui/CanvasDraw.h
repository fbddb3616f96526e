#pragma once
// What a graphic draws with: its place on the queue (local rect space to queue pixels, origin top left,
// y down), the clip of the masks above it and the alpha of its canvas groups.

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;
class Canvas;
class Transform;

/// A vertex in the graphic's local space. `uv` is 0..1 over the texture with (0,0) at the top left.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

class CanvasDraw {
public:
    CanvasDraw(RenderQueue& queue, const Canvas& canvas, const Transform& transform,
               std::optional<ClipRect> clip, float alpha);

    /// Canvas-group alpha to multiply into every colour.
    float alpha() const { return alpha_; }
    const std::optional<ClipRect>& clip() const { return clip_; }
    /// Grey look: every colour becomes its luminance and textures are drawn from their grey copy.
    void SetGrey(bool grey) { grey_ = grey; }
    bool grey() const { return grey_; }

    /// Local point to queue pixels.
    Vector2 ToQueue(Vector2 local) const;
    /// Queue pixels per local unit, measured along the local y axis.
    float PixelsPerUnit() const;
    /// Counter-clockwise screen rotation of the local x axis, degrees.
    float ScreenRotation() const;

    /// Triangles (three vertices each) in local space; colours are multiplied by the group alpha here.
    void Triangles(std::shared_ptr<Texture2D> texture, const std::vector<UiVertex>& vertices);
    /// A text whose layout box is `localRect`; `clipToBox` also clips to that box (vertical truncation),
    /// `clipHorizontally` false lets the text run out sideways.
    void Text(DrawText text, const Rect& localRect, bool clipToBox, bool clipHorizontally);

    RenderQueue& queue() { return queue_; }

private:
    RenderQueue& queue_;
    const Camera* camera_;  // looked up once: every vertex goes through it
    const Transform& transform_;
    std::optional<ClipRect> clip_;
    float alpha_;
    bool grey_ = false;
};

/// The luminance of `c` in each colour channel, alpha kept.
Color GreyOf(Color c);

/// The overlap of two clips (an absent clip is everything).
std::optional<ClipRect> IntersectClip(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b);
bool ClipContains(const std::optional<ClipRect>& clip, Vector2 queuePoint);

}  // namespace engine
