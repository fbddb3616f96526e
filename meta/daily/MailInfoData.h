#pragma once
// The player's mails for the whole run (restored and saved by the game data's returning-player mail).
// Mails are compared by identity. Every change notifies the listeners, so the list is stored at once.

#include <functional>
#include <map>
#include <vector>

#include "game-data/data/MailInfo.h"

class MailInfoData {
public:
    /// The list itself, in order.
    static std::vector<MailInfoPtr>& GetMailList();
    /// Appends `info` unless that very mail is already listed.
    static void AddMail(const MailInfoPtr& info);
    static void RemoveMail(const MailInfoPtr& info);
    static void Clear();
    static int GetMailListCount();

    static int AddChangedListener(std::function<void()> fn);
    static void RemoveChangedListener(int id);

    /// Makes the list the game data's mail list (GameServices::Mail()); RegisterMetaTypes calls it.
    static void RegisterService();

private:
    static void Changed();
};
