/*
 * Keeps one mail list and one table of change callbacks for the whole process, both built on first
 * use. AddMail, RemoveMail and Clear call Changed only when the list really changed, and Changed
 * runs the callbacks. GetMailList hands out the list itself, so an edit made through that
 * reference notifies nobody. A small adapter forwards the same functions to the game data as
 * IMailList.
 */
#include "meta/daily/MailInfoData.h"

#include <algorithm>

#include "game-data/services/GameServices.h"

namespace {

std::vector<MailInfoPtr>& List() {
    static std::vector<MailInfoPtr> mailInfoList;
    return mailInfoList;
}
struct Listeners {
    std::map<int, std::function<void()>> fns;
    int next = 1;
};
Listeners& TheListeners() {
    static Listeners l;
    return l;
}

// The list as the game data sees it.
class MailListService : public IMailList {
public:
    void AddMail(const MailInfoPtr& info) override { MailInfoData::AddMail(info); }
    void RemoveMail(const MailInfoPtr& info) override { MailInfoData::RemoveMail(info); }
    const std::vector<MailInfoPtr>& GetMailList() const override { return MailInfoData::GetMailList(); }
    int GetMailListCount() const override { return MailInfoData::GetMailListCount(); }
    int AddChangedListener(std::function<void()> fn) override {
        return MailInfoData::AddChangedListener(std::move(fn));
    }
    void RemoveChangedListener(int id) override { MailInfoData::RemoveChangedListener(id); }
};
// Registered by address, so it needs static lifetime; it holds no state of its own.
MailListService gService;

}  // namespace

std::vector<MailInfoPtr>& MailInfoData::GetMailList() {
    return List();
}

void MailInfoData::AddMail(const MailInfoPtr& info) {
    // Pointers are compared, so two separate mails with equal contents are both kept.
    if (!info || std::find(List().begin(), List().end(), info) != List().end()) return;
    List().push_back(info);
    Changed();
}

void MailInfoData::RemoveMail(const MailInfoPtr& info) {
    auto it = std::find(List().begin(), List().end(), info);
    if (it == List().end()) return;
    List().erase(it);
    Changed();
}

void MailInfoData::Clear() {
    if (List().empty()) return;
    List().clear();
    Changed();
}

int MailInfoData::GetMailListCount() {
    return static_cast<int>(List().size());
}

int MailInfoData::AddChangedListener(std::function<void()> fn) {
    Listeners& l = TheListeners();
    l.fns[l.next] = std::move(fn);
    // Ids rise from 1 and are not reused: after 1 and 2, removing 1 still makes the next id 3, so
    // an old id cannot remove a newer listener.
    return l.next++;
}

void MailInfoData::RemoveChangedListener(int id) {
    TheListeners().fns.erase(id);
}

void MailInfoData::Changed() {
    // Iterating a copy lets a callback add or remove listeners without breaking the loop. One
    // removed meanwhile still runs this round; one added waits for the next change.
    auto snapshot = TheListeners().fns;
    for (auto& [id, fn] : snapshot) fn();
}

void MailInfoData::RegisterService() {
    GameServices::Register<IMailList>(&gService);
}
