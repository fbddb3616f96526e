#pragma once
// ActivePanelDialog: the demonstration dialog that UIStackTest overlays with a dim backdrop. It shows a
// random id ("id:NN") in its first text and logs the typed arguments it is opened with and its pauses.

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "ui/page-stack/UIBehaviour.h"

namespace TesselUI {

class ActivePanelDialog : public UIBehaviour {
public:
    /// Overlays the scene's UIStackTest with its Black and Dialog templates and the three values as the
    /// argument list; nothing without a UIStackTest in the scene.
    static void Show(int number, const std::string& text, engine::Object* object);

    void Awake() override;
    void OnUIPause(bool cover) override;

    static void Describe(engine::Reflect<ActivePanelDialog>& r);

private:
    void OnUIShowArgs(int number, std::string text, std::any object);
};

}  // namespace TesselUI
