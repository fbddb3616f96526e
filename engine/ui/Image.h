#pragma once
// Image: a sprite (or a plain colour block without one) drawn over the rect. Simple stretches the sprite,
// Sliced keeps the sprite's nine-slice borders at their pixel size, Filled draws `fillAmount` of it:
// horizontally, vertically, or as a sweep of 90, 180 or 360 degrees around a corner, an edge's middle or
// the centre, starting at `fillOrigin` and turning clockwise or not.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;

    static void Describe(Reflect<Image>& r);

    void Populate(CanvasDraw& draw) override;
    /// Sizes the rect to the sprite's pixel size.
    void SetNativeSize() override;
    /// The sprite's size in canvas units (0 without a sprite).
    Vector2 nativeSize() const;

    /// The outer texture rectangle of the sprite (u, v of its top-left corner, then of its bottom-right
    /// corner, top-left origin); all zero without a sprite.
    Rect outerUV() const;

private:
    // Each adds its triangles (three vertices each) to `out`; a simple quad is BL, TL, TR, TR, BR, BL.
    void Simple(std::vector<UiVertex>& out, Rect r, Color c) const;
    void Sliced(std::vector<UiVertex>& out, Rect r, Color c) const;
    void Filled(std::vector<UiVertex>& out, Rect r, Color c) const;
};

template <>
struct EnumNames<Image::Type> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Simple"}, {1, "Sliced"}, {2, "Filled"}};
    }
};
template <>
struct EnumNames<Image::FillMethod> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "Horizontal"}, {1, "Vertical"}, {2, "Radial90"}, {3, "Radial180"}, {4, "Radial360"}};
    }
};

}  // namespace engine
