/*
 * Logs two rectangles of a canvas per frame, the pixel one worked out from the local one and the
 * scale factor.
 */
#include "client/services/UITest.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace UI {

namespace {
std::string Text(const engine::Rect& r) {
    char line[128];
    std::snprintf(line, sizeof line, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width,
                  r.height);
    return line;
}
}  // namespace

void Test::Update() {
    engine::Canvas* c = canvas.Get();
    // Without a canvas or its rect transform nothing is logged.
    if (!c || !c->rectTransform()) return;
    const engine::Rect local = c->rectTransform()->rect();
    // The canvas covers its pixels scaled down by its factor.
    const engine::Rect pixels{0, 0, local.width * c->scaleFactor, local.height * c->scaleFactor};
    // A local size of 960 by 540 with a factor of 2 logs a width of 1920.00 and a height of
    // 1080.00.
    engine::Debug::Log(Text(pixels));
    engine::Debug::Log(Text(local));
}

void Test::Describe(engine::Reflect<Test>& r) {
    r.Base<engine::Behaviour>();
    r.Field("canvas", &Test::canvas);
}

}  // namespace UI
