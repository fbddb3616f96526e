#pragma once
// The online-time ticker of the daily tasks, once per scene, made from "Prefabs/OnlineCD" by the scene's
// CreateOnlineCD when none exists; it lives as long as its object. Every second of game time (so a pause or
// a clock jump adds nothing) it adds one second to the online-time task while that task is not complete,
// and raises EventOnlineTime.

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
