#pragma once
// The mail box: one list cell per waiting mail, or the empty view; the mail button's red dot follows the
// list. A per-scene singleton.

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"
#include "ui/widgets/SimpleScroller.h"

class MailPopup : public Singleton<MailPopup> {
public:
    engine::Ref<TesselUI::SimpleScroller> mailscroll;
    engine::Ref<engine::GameObject> mailParent;  // the list area
    engine::Ref<engine::GameObject> nothing;     // shown while no mail waits
    /// The advert area; may be unset. Told "HideAds" and "ShowAds" by name.
    engine::Ref<engine::GameObject> ads;

    /// Shows the list (or the empty view) as it is now and updates the red dot.
    void Refresh();
    /// The close button: the red dot follows the list.
    void CloseCheck();

    void Start() override { Refresh(); }
    static void Describe(engine::Reflect<MailPopup>& r);
};
