/*
 * Fills a cell from the mail the scroller hands it and pays that mail out when claimed. A claim
 * takes the mail off the list, turns its attachments into a JSON reward list for GetItemPopup,
 * hides the adverts until that popup closes, and redraws the mail box.
 */
#include "meta/daily/MainItemCell.h"

#include <string>

#include "framework/json/JToken.h"
#include "meta/daily/GetItemPopup.h"
#include "meta/daily/MailInfoData.h"
#include "meta/daily/MailPopup.h"
#include "meta/daily/RewardItem.h"

namespace {
void TellAds(const engine::Ref<engine::GameObject>& ads, const char* method) {
    if (engine::GameObject* area = ads.Get())
        area->SendMessage(method, {}, engine::SendMessageOptions::DontRequireReceiver);
}
}  // namespace

void MainItemCell::UpdateCell(TesselUI::SimpleViewHolder&, const std::any& data) {
    const auto* mail = std::any_cast<MailInfoPtr>(&data);
    if (!mail || !*mail) return;
    info = *mail;
    // Stops at the shorter of the two: three attachments on two slots show the first two.
    for (size_t i = 0; i < info->itemInfos.size() && i < items.size(); ++i) {
        const ItemInfo& item = info->itemInfos[i];
        if (engine::Image* icon = items[i].Get()) {
            icon->gameObject()->SetActive(true);
            icon->sprite = RewardItem::getIcon(static_cast<int>(item.type));
        }
        if (i < itemsCountsText.size())
            if (engine::Text* count = itemsCountsText[i].Get()) count->text = std::to_string(item.count);
    }
}

void MainItemCell::OnClaimClick() {
    if (!info) return;
    MailPopup* popup = GetComponentInParent<MailPopup>();
    gameObject()->SetActive(false);
    // This copy keeps the mail alive and fixed while its attachments are read, even if a list
    // listener rebinds the cell and changes info.
    MailInfoPtr mail = info;
    MailInfoData::RemoveMail(mail);
    Tessel::Data::Json::JArray list;
    for (const ItemInfo& item : mail->itemInfos) list.Add(item.ToJson());
    engine::Ref<engine::GameObject> ads = popup ? popup->ads : engine::Ref<engine::GameObject>();
    TellAds(ads, "HideAds");
    // The callback runs after this function has returned, so it captures the advert reference by
    // value and nothing of the cell.
    GetItemPopup::Show(list, true, [ads] { TellAds(ads, "ShowAds"); });
    if (popup) popup->Refresh();
}

void MainItemCell::Describe(engine::Reflect<MainItemCell>& r) {
    r.Base<TesselUI::SimpleCellView>();
    r.Field("Text", &MainItemCell::Text)
        .Field("items", &MainItemCell::items)
        .Field("itemsCountsText", &MainItemCell::itemsCountsText);
    r.Method("OnClaimClick", &MainItemCell::OnClaimClick);
}
