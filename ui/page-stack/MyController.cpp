/*
 * Builds a list of random colours once in Start and hands it to the scroller on the same object.
 */
#include "ui/page-stack/MyController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "ui/widgets/SimpleScroller.h"

namespace TesselUI {

void MyController::Start() {
    auto* scroller = GetComponent<SimpleScroller>();
    if (!scroller) return;
    auto colours = std::make_shared<IList>();
    // A negative count would turn into a huge size_t, so -1 reserves 0 and the loop below adds
    // nothing.
    colours->reserve(count > 0 ? static_cast<size_t>(count) : 0);
    // Looks only: the decoration stream.
    engine::Random& random = engine::Random::Look();
    for (int i = 0; i < count; ++i) {
        float r = random.Range(0.0f, 1.0f), g = random.Range(0.0f, 1.0f), b = random.Range(0.0f, 1.0f);
        colours->push_back(engine::Color{r, g, b, 1});
    }
    scroller->SetDatas(colours);
}

}  // namespace TesselUI
