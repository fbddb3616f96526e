/*
 * Three GUI buttons exercise the pool through the shared reference `ins`, which the first sets and
 * the other two read; a null pool makes them do nothing.
 */
#include "ui/page-stack/UIPoolTest.h"

#include "engine/ui/GUI.h"

namespace TesselUI {

void UIPoolTest::LayoutButton(const std::string& text, const std::function<void()>& onClick) {
    if (engine::GUILayout::Button(text)) onClick();
}

void UIPoolTest::OnGUI() {
    LayoutButton("ins", [this] {
        // A second press overwrites `ins`, leaving the earlier instance handed out.
        if (UIPool* p = pool.Get()) ins = p->Spawn(prefab1);
    });
    LayoutButton("despawn", [this] {
        if (UIPool* p = pool.Get()) p->Despawn(ins.Get(), false);
    });
    LayoutButton("destroy", [this] {
        if (UIPool* p = pool.Get()) p->Despawn(ins.Get(), true);
    });
}

void UIPoolTest::Describe(engine::Reflect<UIPoolTest>& r) {
    r.Base<engine::Behaviour>();
    r.Field("pool", &UIPoolTest::pool).Field("prefab1", &UIPoolTest::prefab1);
}

}  // namespace TesselUI
