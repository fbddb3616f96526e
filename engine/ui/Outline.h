#pragma once
// An outline drawn around the text on this object (the canvas pass hands it to the text's draw command).

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class Outline : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    static void Describe(Reflect<Outline>& r) {
        r.Base<Behaviour>();
        r.Field("effectColor", &Outline::effectColor)
            .Field("effectDistance", &Outline::effectDistance)
            .Field("useGraphicAlpha", &Outline::useGraphicAlpha);
    }
};

}  // namespace engine
