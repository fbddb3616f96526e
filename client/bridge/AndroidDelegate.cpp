/*
 * Routes what the host sends back, answers by id and named events, to the registry of the attached
 * bridge. Attach and Detach swap a shared Link under mutex_, and each incoming call takes its own
 * reference to it, so the registry outlives the call even if the bridge detaches meanwhile. Work
 * from other threads is posted through the gate with a weak Link and checked again when it runs.
 */
#include "client/bridge/AndroidDelegate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/MainThreadGate.h"

namespace GameClient {

AndroidDelegate& AndroidDelegate::Instance() {
    static AndroidDelegate proxy;
    return proxy;
}

void AndroidDelegate::Attach(std::shared_ptr<NativeDelegate> registry, NextFrame nextFrame) {
    auto link = std::make_shared<Link>();
    link->registry = std::move(registry);
    link->gate = engine::MainThreadGate::Of(engine::World::Current());
    link->mainThread = std::this_thread::get_id();
    link->nextFrame = std::move(nextFrame);
    std::lock_guard lock(mutex_);
    // A host call still in progress may keep the old link alive, so a posted task cannot rely on
    // its weak pointer expiring; the flag tells it to drop the answer.
    if (link_) link_->attached = false;
    link_ = std::move(link);
}

void AndroidDelegate::Detach(const NativeDelegate* registry) {
    std::lock_guard lock(mutex_);
    // A bridge that detaches after another has attached must not cut off the newer one.
    if (!link_ || link_->registry.get() != registry) return;
    link_->attached = false;
    link_.reset();
}

std::shared_ptr<AndroidDelegate::Link> AndroidDelegate::Current() {
    std::lock_guard lock(mutex_);
    return link_;
}

void AndroidDelegate::onCallback(int id, const std::string& content) {
    std::shared_ptr<Link> link = Current();
    if (!link) {
        engine::Debug::Log("[Native] answer " + std::to_string(id) + " dropped: no client host");
        return;
    }
    NativeDelegate::Handler handler = link->registry->TakeCallback(id);
    if (!handler) return;  // unknown, or answered already
    if (std::this_thread::get_id() == link->mainThread) {
        link->nextFrame([handler = std::move(handler), content] { handler(NativeDelegate::Read(content)); });
        return;
    }
    std::weak_ptr<Link> weak = link;
    link->gate->Post([weak, handler = std::move(handler), content] {
        if (auto l = weak.lock(); l && l->attached) handler(NativeDelegate::Read(content));
    });
}

void AndroidDelegate::onEvent(const std::string& evt, const std::string& content) {
    std::shared_ptr<Link> link = Current();
    if (!link) {
        engine::Debug::Log("[Native] event " + evt + " dropped: no client host");
        return;
    }
    if (std::this_thread::get_id() == link->mainThread) {
        link->registry->OnEvent(evt, content);
        return;
    }
    std::weak_ptr<Link> weak = link;
    link->gate->Post([weak, evt, content] {
        if (auto l = weak.lock(); l && l->attached) l->registry->OnEvent(evt, content);
    });
}

}  // namespace GameClient
