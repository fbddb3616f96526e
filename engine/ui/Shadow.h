#pragma once
// A drop shadow under the text on this object, offset by effectDistance (x right, y up, canvas units).

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class Shadow : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    static void Describe(Reflect<Shadow>& r) {
        r.Base<Behaviour>();
        r.Field("effectColor", &Shadow::effectColor)
            .Field("effectDistance", &Shadow::effectDistance)
            .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    }
};

}  // namespace engine
