#pragma once
// FocusContainer: the focus items registered under one root, in registration order. Made by the first
// registration under its root, dropped when its list becomes empty.

#include "engine/core/Ref.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusRoot.h"

namespace Tessel::Focus {

struct FocusContainer {
    engine::Ref<FocusRoot> Root;  // absent: the implicit root of items without one
    FocusList Items;
};

}  // namespace Tessel::Focus
