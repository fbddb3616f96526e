#pragma once
// OnlineCD: the online-time ticker of the daily tasks, once per scene, made from "Prefabs/OnlineCD" by the
// scene's CreateOnlineCD when none exists. It lives as long as its object. First form: the singleton alone;
// the counting of online time comes with the daily tasks' online-time panel.

#include "engine/core/Reflect.h"
#include "framework/Singleton.h"

class OnlineCD : public Singleton<OnlineCD> {
public:
    static void Describe(engine::Reflect<OnlineCD>& r) { r.Base<engine::Behaviour>(); }
};
