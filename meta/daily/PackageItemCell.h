#pragma once
// The bag's description tip: while a slot is pressed, the tip shows above it with the text of that kind.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventInterfaces.h"

class PackageItemCell : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    engine::Ref<engine::GameObject> itemTips;  // the tip, with a text among its children
    bool isHover = true;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// The tip's text for the slot named `itemName`; a name of no slot gives an empty text.
    void SetItemDesText(const std::string& itemName);
    /// The localisation key of a slot's object name; empty for any other name.
    static std::string DescriptionKey(const std::string& itemName);

    static void Describe(engine::Reflect<PackageItemCell>& r);
};
