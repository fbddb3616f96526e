#pragma once
// A vertical colour gradient over the text on this object, multiplied into its colour.

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

class Gradient : public Behaviour {
public:
    Color topColor = Color::white();
    Color bottomColor = Color::black();

    static void Describe(Reflect<Gradient>& r) {
        r.Base<Behaviour>();
        r.Field("topColor", &Gradient::topColor).Field("bottomColor", &Gradient::bottomColor);
    }
};

}  // namespace engine
