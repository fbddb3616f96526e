#pragma once
// One mail: the items it carries. Mails have no identity of their own: two mails are the same only when
// they are the same object, so the mail list holds shared handles.

#include <memory>
#include <vector>

#include "game-data/data/ItemInfo.h"

struct MailInfo {
    std::vector<ItemInfo> itemInfos;  // empty when the mail is made
};

using MailInfoPtr = std::shared_ptr<MailInfo>;
