#pragma once
// RawImage: a whole texture (or the part `uvRect` picks, in 0..1 with the origin at the bottom left) drawn
// over the rect.

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

    static void Describe(Reflect<RawImage>& r);

    void Populate(CanvasDraw& draw) override;
    /// Sizes the rect to the texture's pixels times the uv rect.
    void SetNativeSize() override;
};

}  // namespace engine
