/*
 * Redraws the mail box from the current list on start and whenever Refresh is called, as a claim
 * in MainItemCell does. It registers no listener here, so a change made elsewhere shows at the
 * next Refresh.
 */
#include "meta/daily/MailPopup.h"

#include <memory>

#include "meta/daily/MailInfoData.h"
#include "meta/daily/MailRedPoint.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void CheckDot() {
    if (MailRedPoint* dot = MailRedPoint::Ins()) dot->Check();
}
}  // namespace

void MailPopup::Refresh() {
    // With no mail the scroller is only hidden and keeps its former data.
    if (MailInfoData::GetMailListCount() == 0) {
        Show(nothing, true);
        Show(mailParent, false);
    } else {
        Show(mailParent, true);
        auto list = std::make_shared<TesselUI::IList>();
        // Each element must hold a MailInfoPtr, the exact type MainItemCell::UpdateCell casts to.
        for (const MailInfoPtr& mail : MailInfoData::GetMailList()) list->emplace_back(mail);
        if (TesselUI::SimpleScroller* scroller = mailscroll.Get()) scroller->SetDatas(list);
        Show(nothing, false);
    }
    CheckDot();
}

void MailPopup::CloseCheck() {
    CheckDot();
}

void MailPopup::Describe(engine::Reflect<MailPopup>& r) {
    r.Base<engine::Behaviour>();
    r.Field("mailscroll", &MailPopup::mailscroll)
        .Field("mailParent", &MailPopup::mailParent)
        .Field("nothing", &MailPopup::nothing)
        .Field("ads", &MailPopup::ads);
    r.Method("Refresh", &MailPopup::Refresh).Method("CloseCheck", &MailPopup::CloseCheck);
}
