#pragma once
// The kinds of UI services the locator (Services) makes: loaded once when made; those that keep data are
// also saved when the app is paused or quits.

namespace GameClient {

class IOnlyLoadService {
public:
    virtual ~IOnlyLoadService() = default;
    /// Called once, when the service is made.
    virtual void Load() = 0;
};

class IService : public IOnlyLoadService {
public:
    /// Called when the app goes to the background and when it quits.
    virtual void Save() = 0;
};

}  // namespace GameClient
