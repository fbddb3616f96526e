/*
 * Runs the client host: one component that starts a fixed list of modules, ticks the native bridge
 * every frame and tears the modules down again. Init builds the list and StartFrom walks it, each
 * module's continuation starting the next; when the list is done, the modules get Ready, the
 * caller's callback runs and Inited is set. A static slot names the current client, which is
 * reached through Ins or as the registered IClientHost.
 */
#include "client/Client.h"

#include "client/services/ServiceAddresses.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game-data/services/GameServices.h"

namespace GameClient {

namespace {
engine::Ref<Client>& InsSlot() {
    static engine::Ref<Client> ins;
    return ins;
}
}  // namespace

Client* Client::Ins() {
    return InsSlot().Get();
}

bool Client::IsInited() {
    Client* c = Ins();
    return c && c->Inited;
}

Client* Client::Create() {
    engine::GameObject* go = engine::GameObject::Create("Client");
    engine::DontDestroyOnLoad(go);
    Client* client = go->AddComponent<Client>();
    InsSlot() = engine::Ref<Client>(client);
    return client;
}

void Client::Awake() {
    InsSlot() = engine::Ref<Client>(this);
    config_ = ClientConfig::Load();
    ServiceAddresses::Load();
    GameServices::Register<IClientHost>(this);
}

void Client::Update() {
    NativeModule::Host().Tick();
}

void Client::OnDestroy() {
    for (BaseModule* m : modList) {
        if (onModuleStep) onModuleStep(*m, "Destroy");
        m->Destroy();
    }
    // A newer client may already hold the slot, and the older one must not clear it.
    if (InsSlot().Get() == this) InsSlot().Reset();
    GameServices::Unregister<IClientHost>(this);
}

void Client::AddModules() {
    modList.clear();
    // The start order is fixed: the bridge first, since every other module talks through it.
    modList = {Module(native_), Module(event_), Module(ads_),          Module(analytcs_),
               Module(login_),  Module(iap_),   Module(notification_), Module(wordFilter_)};
}

void Client::Init(std::function<void()> cb) {
    engine::Debug::Log("客户端开始初始化");
    AddModules();
    // The continuations may arrive after the client is destroyed, so they hold a Ref and stop when
    // it is empty.
    engine::Ref<Client> self(this);
    StartFrom(0, [self, cb = std::move(cb)] {
        Client* c = self.Get();
        if (!c) return;
        for (BaseModule* m : c->modList) {
            if (onModuleStep) onModuleStep(*m, "Ready");
            m->Ready();
        }
        engine::Debug::Log("客户端初始化结束");
        if (cb) cb();
        // Looked up again because `cb` may have destroyed the client. IsInited stays false while
        // `cb` runs.
        if (Client* still = self.Get()) still->Inited = true;
    });
}

void Client::StartFrom(size_t index, std::function<void()> done) {
    // With the eight modules of AddModules, index 8 ends the chain.
    if (index >= modList.size()) {
        done();
        return;
    }
    // The next module starts only when this one calls its continuation (perhaps inside Init).
    engine::Ref<Client> self(this);
    modList[index]->Init([self, index, done = std::move(done)] {
        if (Client* c = self.Get()) c->StartFrom(index + 1, done);
    });
}

void Client::RunNextFrame(std::function<void()> fn) {
    StartCoroutine(NextFrameTask(std::move(fn)));
}

engine::Coroutine Client::NextFrameTask(std::function<void()> fn) {
    co_await engine::NextFrame();
    fn();
}

void Client::RestartGame() {
    engine::World& world = engine::World::Current();
    // A snapshot: destroying marks objects only, but the list is the world's own.
    const std::vector<engine::GameObject*> roots = world.Roots();
    // Scene objects go first, then the tweens, then the persistent roots, among them this client's
    // own object when Create made it.
    for (engine::GameObject* root : roots)
        if (!root->IsPersistent()) engine::Destroy(root);
    engine::Tweens::KillAll(false);
    for (engine::GameObject* root : roots)
        if (root->IsPersistent()) {
            engine::Debug::Log("RestartGame: " + root->name);
            engine::Destroy(root);
        }
    engine::SceneManager::LoadScene("Splash");
}

void Client::OnApplicationPause(bool paused) {
    // A pause before start-up has finished is ignored, as the notification module may not have run
    // its Init yet.
    if (!IsInited()) return;
    if (paused)
        Notification().Register();
    else
        Notification().Clean();
}

void Client::Describe(engine::Reflect<Client>& r) {
    r.Base<engine::Behaviour>();
    r.Field("Inited", &Client::Inited);
}

}  // namespace GameClient
