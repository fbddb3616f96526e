#pragma once
// The player's mail list (the meta-game's MailInfoData) as the returning-player mail fills and saves it.
// The default keeps nothing; GameServices::Has<IMailList>() tells whether a real list is there.

#include <functional>
#include <vector>

#include "game-data/data/MailInfo.h"

class IMailList {
public:
    virtual ~IMailList() = default;
    /// Appends the mail unless that very mail is already listed.
    virtual void AddMail(const MailInfoPtr& info) { (void)info; }
    virtual void RemoveMail(const MailInfoPtr& info) { (void)info; }
    /// The list itself, in order.
    virtual const std::vector<MailInfoPtr>& GetMailList() const {
        static const std::vector<MailInfoPtr> none;
        return none;
    }
    virtual int GetMailListCount() const { return static_cast<int>(GetMailList().size()); }
    /// `fn` runs after every change of the list (a mail added or removed, the list cleared). Returns an id
    /// for RemoveChangedListener (0 when nothing was stored).
    virtual int AddChangedListener(std::function<void()> fn) {
        (void)fn;
        return 0;
    }
    virtual void RemoveChangedListener(int id) { (void)id; }
};
