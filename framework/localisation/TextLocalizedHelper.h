#pragma once
// A text label that takes its text from the string table by `Key` when its screen is built. A screen may
// change `Key` (the VIP popup appends "_Android") and call Awake() again to localise anew.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace Tessel::Localization {

enum class LocalTextPlatform : int32_t { All = 0, Android = 1, Ios = 2 };

class TextLocalizedHelper : public engine::Behaviour {
public:
    std::string Key;
    LocalTextPlatform Platform = LocalTextPlatform::All;

    static void Describe(engine::Reflect<TextLocalizedHelper>& r);

    /// Localises the label unless `Platform` is Ios (that label keeps its laid-out text on this build).
    void Awake() override;
    /// Sets the Text on this object to the text of `Key`; logs "没有找到Text组件" when there is none.
    void setText();
};

}  // namespace Tessel::Localization

template <>
struct engine::EnumNames<Tessel::Localization::LocalTextPlatform> {
    static std::vector<std::pair<long long, std::string>> Get() {
        return {{0, "All"}, {1, "Android"}, {2, "Ios"}};
    }
};
