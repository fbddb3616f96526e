#pragma once
// LoadingItem: a loading line. An absent text hides its object; any other text, an empty one too, shows the
// object with that text.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

namespace GameClient {

class LoadingItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text;

    void SetText(const std::optional<std::string>& text);

    static void Describe(engine::Reflect<LoadingItem>& r);
};

}  // namespace GameClient
