#pragma once
// The module of account login. Its work comes with a later issue; in this first form it finishes its start at
// once.

#include "client/BaseModule.h"

namespace GameClient {

class LoginModule : public BaseModule {
public:
    void Init(std::function<void()> cb) override { cb(); }
};

}  // namespace GameClient
