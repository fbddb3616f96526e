#pragma once
// ICommonTip: the toast (`CommonTip.Show`, level-flow) as the board reaches it through BoardServices.

#include <string>

class ICommonTip {
public:
    virtual ~ICommonTip() = default;
    /// Shows `text` (already localised) for 2 s under the scene's "Canvas".
    virtual void Show(const std::string& text) = 0;
};
