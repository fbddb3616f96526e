#pragma once
// The online-time ticker of the daily tasks: every second of game time (so a pause or a clock jump adds
// nothing) it adds one second to the online-time task while that task is not complete, and raises
// EventOnlineTime. One per scene (OnlineCD::Ins()); its template is "Prefabs/OnlineCD".

#include "engine/core/Coroutine.h"
#include "engine/core/Reflect.h"
#include "framework/Singleton.h"

class OnlineCD : public Singleton<OnlineCD> {
public:
    static constexpr const char* kTemplate = "Prefabs/OnlineCD";

    void Start() override;
    static void Describe(engine::Reflect<OnlineCD>& r) { r.Base<engine::Behaviour>(); }

private:
    engine::Coroutine Tick();
};
