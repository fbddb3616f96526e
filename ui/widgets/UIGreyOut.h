#pragma once
// UIGreyOut: shows UI graphics as disabled by drawing them grey. All grey graphics share one material made
// from the shader "UI/Default-Grey"; a graphic is grey exactly while its material is that one. Greying
// remembers nothing about the material the graphic had before.

#include <memory>

#include "engine/render/Material.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace TesselUI {

class UIGreyOut {
public:
    /// The shared grey material; lives for the whole run and is never saved or unloaded.
    static inline std::shared_ptr<engine::Material> UI_Default_Grey_Mat;

    /// Makes the shared material. Runs by itself once the first scene has loaded (see RegisterInit).
    /// Without the shader it logs the error and stands our own grey shader in, so greying keeps working.
    static void Init();
    /// Has Init run after the first scene load of every World (once per process).
    static void RegisterInit();

    /// With `grey` the graphic takes the shared grey material, else `originMaterial` (null: the default).
    static void SetGreyMaterail(engine::Graphic* graphic, bool grey,
                                std::shared_ptr<engine::Material> originMaterial = nullptr);
    /// Sets the button's interactable flag to `enable`, and greys (or ungreys) every image on its object and
    /// its active descendants. Texts stay as they are.
    static void SetBtnDisableGrey(engine::Button* button, bool enable);
    /// True when the graphic's material is the shared grey one.
    static bool IsGrey(const engine::Graphic* graphic);
};

}  // namespace TesselUI
