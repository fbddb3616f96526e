/*
 * Holds the services and the object that saves them, in function-local statics that outlive any
 * scene, so a restart of the game replaces only the object and leaves the services loaded.
 */
#include "client/services/Services.h"

#include "client/services/CommonService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameClient {

namespace {
struct State {
    bool setUp = false;
    CommonService* common = nullptr;
    engine::Ref<Services> object;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

std::vector<std::unique_ptr<IOnlyLoadService>>& Services::Owned() {
    static std::vector<std::unique_ptr<IOnlyLoadService>> owned;
    return owned;
}

std::vector<IService*>& Services::ServiceList() {
    static std::vector<IService*> list;
    return list;
}

void Services::SetUp() {
    if (S().setUp) return;
    // Set before the service loads, so that a Load calling back into Common does not start a
    // second set-up; AddService has stored the pointer by then.
    S().setUp = true;
    AddService(S().common);
}

CommonService& Services::Common() {
    SetUp();
    return *S().common;
}

void Services::LoadServices() {
    SetUp();
    if (!S().object.Get()) {
        engine::GameObject* go = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(go);
        S().object = engine::Ref<Services>(go->AddComponent<Services>());
    }
}

void Services::SaveServices() {
    for (IService* service : ServiceList()) service->Save();
}

void Services::OnApplicationPause(bool paused) {
    // Only going into the pause saves; the resume call changes nothing.
    if (paused) SaveServices();
}

void Services::OnApplicationQuit() {
    SaveServices();
}

void Services::Describe(engine::Reflect<Services>& r) {
    r.Base<engine::Behaviour>();
}

}  // namespace GameClient
