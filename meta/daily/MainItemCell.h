#pragma once
// One mail in the mail box: an icon and a count per attachment, and its claim button, which pays the mail
// through the reward popup (with the video doubling) and takes it off the list.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game-data/data/MailInfo.h"
#include "ui/widgets/SimpleCellView.h"

class MainItemCell : public TesselUI::SimpleCellView {
public:
    engine::Ref<engine::GameObject> Text;
    std::vector<engine::Ref<engine::Image>> items;  // one icon slot per attachment
    std::vector<engine::Ref<engine::Text>> itemsCountsText;
    MailInfoPtr info;

    /// `data` holds a MailInfoPtr; anything else leaves the cell as it is. Slots beyond the attachments
    /// stay as they are.
    void UpdateCell(TesselUI::SimpleViewHolder& holder, const std::any& data) override;
    void OnClaimClick();
    static void Describe(engine::Reflect<MainItemCell>& r);
};
