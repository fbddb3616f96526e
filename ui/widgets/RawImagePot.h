#pragma once
// RawImagePot: a raw image that can stop stretching with its parent and take a fixed size in pixels.

#include "engine/core/Reflect.h"
#include "engine/ui/RawImage.h"

namespace TesselUI {

class RawImagePot : public engine::RawImage {
public:
    engine::Vector2 OriginSize{100, 100};

    static void Describe(engine::Reflect<RawImagePot>& r);

    /// Moves the upper anchor onto the lower one, then sizes the rect to `OriginSize`.
    void SetOriginSize();
};

}  // namespace TesselUI
