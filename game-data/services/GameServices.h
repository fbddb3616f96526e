#pragma once
// The one locator through which game data, board and level screens call the client host and the
// meta-game without including them. Each accessor returns a reference that is never null: the registered
// implementation, or a do-nothing default until one registers.
//
//   GameServices::Audio().SwapAudio();
//   if (!GameServices::DailyTasks().IsComplete(TaskType::PassLelve))
//   GameServices::DailyTasks().AddProgress(...);
//
// Implementations register themselves: components when they wake (Register(this)) and when destroyed
// (Unregister(this)); a component is held by a generation-checked handle, so one destroyed without
// unregistering reads as absent. Plain objects with static lifetime (a static mail list) register once.
// Main thread only. See README.md in this folder.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game-data/services/IActionPointManager.h"
#include "game-data/services/IAudioManager.h"
#include "game-data/services/IBackgroundMusic.h"
#include "game-data/services/IClientHost.h"
#include "game-data/services/ICommonService.h"
#include "game-data/services/IDailyTask.h"
#include "game-data/services/IGetItemPopup.h"
#include "game-data/services/IMailList.h"
#include "game-data/services/IMailRedPoint.h"
#include "game-data/services/IMapScene.h"
#include "game-data/services/IVIPManager.h"

class GameServices {
public:
    static IAudioManager& Audio() { return Get<IAudioManager>(); }
    static IBackgroundMusic& Music() { return Get<IBackgroundMusic>(); }
    static IActionPointManager& ActionPoints() { return Get<IActionPointManager>(); }
    static IVIPManager& VIP() { return Get<IVIPManager>(); }
    static IDailyTask& DailyTasks() { return Get<IDailyTask>(); }
    static IClientHost& Client() { return Get<IClientHost>(); }
    static ICommonService& Common() { return Get<ICommonService>(); }
    static IGetItemPopup& ItemPopup() { return Get<IGetItemPopup>(); }
    static IMailList& Mail() { return Get<IMailList>(); }
    static IMailRedPoint& MailRedPoint() { return Get<IMailRedPoint>(); }
    static IMapScene& Map() { return Get<IMapScene>(); }

    /// The registered implementation of I, or I's do-nothing default.
    template <class I>
    static I& Get() {
        if (I* impl = Find<I>()) return *impl;
        static I fallback;
        return fallback;
    }
    /// Whether a real implementation of I is registered (and, for a component, still alive).
    template <class I>
    static bool Has() {
        return Find<I>() != nullptr;
    }
    /// Makes `impl` the implementation of I, replacing an earlier one. Null does nothing.
    template <class I>
    static void Register(I* impl) {
        if (!impl) return;
        if (auto* object = dynamic_cast<engine::Object*>(impl)) {
            Slot<I>::component = engine::Ref<engine::Object>(object);
            Slot<I>::plain = nullptr;
        } else {
            Slot<I>::component.Reset();
            Slot<I>::plain = impl;
        }
    }
    /// Clears the registration when it is `impl`; another registered implementation stays.
    template <class I>
    static void Unregister(I* impl) {
        if (impl && Find<I>() == impl) {
            Slot<I>::component.Reset();
            Slot<I>::plain = nullptr;
        }
    }

private:
    template <class I>
    struct Slot {
        static inline engine::Ref<engine::Object> component;
        static inline I* plain = nullptr;
    };
    template <class I>
    static I* Find() {
        if (engine::Object* object = Slot<I>::component.Get()) return dynamic_cast<I*>(object);
        return Slot<I>::plain;
    }
};
