#include "level-flow/plus5MovePopup.h"

#include "engine/core/Transform.h"

void plus5MovePopup::Awake() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* first = parent ? parent->GetChild(0) : nullptr;
    // Alone under its parent it would go under its own child: it stays where it is then.
    engine::Transform* place = first && first != transform() ? first->GetChild(0) : nullptr;
    if (place) transform()->SetParent(place, false);
}

void plus5MovePopup::Describe(engine::Reflect<plus5MovePopup>& r) {
    r.Base<engine::Behaviour>();
}
