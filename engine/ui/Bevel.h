#pragma once
// A raised look for the text on this object: a light copy up-left and a dark copy down-right of it.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class Bevel : public Behaviour {
public:
    Color highlightColor{1, 1, 1, 0.6f};
    Color shadowColor{0, 0, 0, 0.6f};
    Vector2 distance{1, -1};  // x right, y up, canvas units; the dark copy goes this way

    static void Describe(Reflect<Bevel>& r) {
        r.Base<Behaviour>();
        r.Field("highlightColor", &Bevel::highlightColor)
            .Field("shadowColor", &Bevel::shadowColor)
            .Field("distance", &Bevel::distance);
    }
};

}  // namespace engine
