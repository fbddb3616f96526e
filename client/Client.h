#pragma once
// The client host: the one object that lives for the whole run and owns the client configuration and the
// eight client modules (host bridge, event bus, ads, analytics, account login, purchases, notifications,
// word filter). Everyone reaches them through Client::Ins(); lower layers through GameServices::Client().
//
// Life: Create() makes the persistent object "Client" (the configuration is loaded then); Init(cb) creates
// the modules and starts them one after another, readies them all, runs `cb` and only then sets Inited.

#include <functional>
#include <memory>
#include <vector>

#include "client/BaseModule.h"
#include "client/ClientConfig.h"
#include "client/bridge/NativeModule.h"
#include "client/modules/AdsModule.h"
#include "client/modules/AnalytcsModule.h"
#include "client/modules/EventModule.h"
#include "client/modules/IAPModule.h"
#include "client/modules/LoginModule.h"
#include "client/modules/NotificationModule.h"
#include "client/modules/WordFilterModule.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "game-data/services/IClientHost.h"

namespace GameClient {

class Client : public engine::Behaviour, public IClientHost {
public:
    /// The host, or null before Create and after it was destroyed.
    static Client* Ins();
    /// A host exists and has finished its start.
    static bool IsInited();
    /// Makes the persistent object "Client" with the host on it and returns the host.
    static Client* Create();

    bool Inited = false;
    /// Told of every Ready and Destroy the host gives a module, in the order given (watchers: tests).
    static inline std::function<void(const BaseModule& module, const char* step)> onModuleStep;
    /// The modules in start order (owned by the host).
    std::vector<BaseModule*> modList;

    /// Creates the modules and starts them; `cb` (may be empty) runs once all are ready, before Inited.
    void Init(std::function<void()> cb);
    /// Creates the eight modules in start order (Init does it; nothing else adds to the list).
    void AddModules();
    /// Runs `fn` in the next frame on a task of the host (host answers arrive so).
    void RunNextFrame(std::function<void()> fn);
    /// Tears the running game down and starts it again from "Splash": destroys every scene object, kills
    /// every tween, destroys the objects kept across scene loads (logging each, this host and the boot menu
    /// among them) and loads the splash, whose boot menu makes a new host. The objects go at the end of the
    /// frame, before the splash loads.
    void RestartGame();

    // ---- the configuration and the modules (absent modules before Init are made on demand) ----
    ClientConfig& Config() override { return *config_; }
    NativeModule& Native() { return *Module(native_); }
    EventModule& Event() { return *Module(event_); }
    AdsModule& Ads() override { return *Module(ads_); }
    AnalytcsModule& Analytcs() { return *Module(analytcs_); }
    LoginModule& Login() { return *Module(login_); }
    IAPModule& IAP() override { return *Module(iap_); }
    NotificationModule& Notification() { return *Module(notification_); }
    WordFilterModule& WordFilter() { return *Module(wordFilter_); }
    /// Whether Init created the modules.
    bool HasModules() const { return !modList.empty(); }

    /// Loads the configuration and the service addresses.
    void Awake() override;
    /// Lets the host answer what it delays (a desktop host's scripted answers).
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    static void Describe(engine::Reflect<Client>& r);

private:
    template <class T>
    T* Module(std::unique_ptr<T>& slot) {
        if (!slot) slot = std::make_unique<T>();
        return slot.get();
    }
    void StartFrom(size_t index, std::function<void()> done);
    engine::Coroutine NextFrameTask(std::function<void()> fn);

    std::unique_ptr<ClientConfig> config_ = std::make_unique<ClientConfig>();
    std::unique_ptr<NativeModule> native_;
    std::unique_ptr<EventModule> event_;
    std::unique_ptr<AdsModule> ads_;
    std::unique_ptr<AnalytcsModule> analytcs_;
    std::unique_ptr<LoginModule> login_;
    std::unique_ptr<IAPModule> iap_;
    std::unique_ptr<NotificationModule> notification_;
    std::unique_ptr<WordFilterModule> wordFilter_;
};

}  // namespace GameClient
