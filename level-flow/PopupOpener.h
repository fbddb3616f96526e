#pragma once
// PopupOpener: holds one popup template and creates an instance of it under the scene's UI canvas (the
// object named "Canvas") when asked, keeping the last instance in `insPopup`. Placed in scenes, and twice on
// the persistent GameData object (the reward popup and the message popup); an opener that outlives its scene
// finds the new scene's canvas.

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game-data/services/IPopupOpener.h"

class PopupOpener : public IPopupOpener {
public:
    /// The popup to create; set in the scene's data.
    std::shared_ptr<engine::Template> popupPrefab;
    /// The instance created last; absent once it has been destroyed.
    engine::Ref<engine::GameObject> insPopup;
    /// The canvas under which instances are created.
    engine::Ref<engine::Canvas> m_canvas;

    /// Creates and opens an instance of `popupPrefab` under the canvas, keeping its local placement. With
    /// `isAddBg` it gets its own dimmed background; else `addWinBg` shows the display's win background (in
    /// the Play scene; elsewhere nothing extra is shown).
    void OpenPopup(bool isAddBg, bool addWinBg) override;
    engine::GameObject* InsPopup() const override { return insPopup.Get(); }

    void Awake() override;

    static void Describe(engine::Reflect<PopupOpener>& r);

private:
    engine::Canvas* FindCanvas();
};
