#pragma once
// ICookieScoreText: the floating score on the "CookieScore" templates, created by a destroyed piece at its
// own position. The level screens provide the component; a template without it shows nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

class ICookieScoreText : public engine::Behaviour {
public:
    /// Shows `score` over the board point `pos` (the piece's local position) and goes after a short while.
    virtual void SetScoreAndColor(int score, engine::Vector3 pos) = 0;

    static void Describe(engine::Reflect<ICookieScoreText>&) {}
};
