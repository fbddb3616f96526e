/*
 * Fills the demo grid once at start and logs a running click count.
 */
#include "ui/focus/FocusDemo.h"

#include <string>

#include "engine/core/Log.h"

namespace Tessel::Focus {

void FocusDemo::Describe(engine::Reflect<FocusDemo>& r) {
    r.Base<engine::Behaviour>();
    r.Field("grid", &FocusDemo::grid).Field("cells", &FocusDemo::cells);
    r.Method("Plus", &FocusDemo::Plus);
}

void FocusDemo::Start() {
    auto data = std::make_shared<TesselUI::IList>();
    // Items are 0 to cells - 1, so 30 gives 0..29; zero or less gives an empty list.
    for (int i = 0; i < cells; ++i) data->push_back(i);
    if (TesselUI::SimpleScroller* g = grid.Get()) g->SetDatas(data);
}

void FocusDemo::Plus() {
    engine::Debug::Log("[Demo] plus " + std::to_string(++plus));
}

}  // namespace Tessel::Focus
