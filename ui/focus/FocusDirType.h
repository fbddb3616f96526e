#pragma once
// The four arrow directions of the focus navigation.

#include <cstdint>

namespace Tessel::Focus {

enum class FocusDirType : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

}  // namespace Tessel::Focus
