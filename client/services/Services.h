#pragma once
// Services: the small locator of UI services. Its static set-up, run on first use, makes the services once
// (the game's one service is the ads wrapper, Services::Common) and loads them; its persistent object
// "Services[auto]" hears the app's pause and quit and saves the services that keep data. The boot menu calls
// LoadServices at every start; after a restart of the game (which destroys every persistent object) that
// call makes the object again, and the ads wrapper moves to the new host's configuration.

#include <memory>
#include <type_traits>
#include <vector>

#include "client/services/IService.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace GameClient {

class CommonService;

class Services : public engine::Behaviour {
public:
    /// Name of the locator's persistent object.
    static constexpr const char* kObjectName = "Services[auto]";

    /// The ads wrapper (made by the static set-up).
    static CommonService& Common();
    /// The services to save, in the order added (the ads wrapper only loads, so none in this game).
    static std::vector<IService*>& ServiceList();

    /// Makes a T, keeps it for the run, stores it in `service`, loads it and lists it for saving when it is
    /// an IService.
    template <class T>
    static void AddService(T*& service) {
        static_assert(std::is_base_of_v<IOnlyLoadService, T>, "a service loads");
        auto made = std::make_unique<T>();
        service = made.get();
        Owned().push_back(std::move(made));
        service->Load();
        if constexpr (std::is_base_of_v<IService, T>) ServiceList().push_back(service);
    }

    /// Makes sure of the set-up and of the persistent object (made again when it is gone); the boot menu's
    /// start ends with it.
    static void LoadServices();
    /// Saves every listed service, in order.
    static void SaveServices();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    static void Describe(engine::Reflect<Services>& r);

private:
    static void SetUp();
    static std::vector<std::unique_ptr<IOnlyLoadService>>& Owned();
};

}  // namespace GameClient
