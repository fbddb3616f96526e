#include "client/modules/EventModule.h"

#include <exception>

#include "engine/core/Log.h"

namespace GameClient {

EventModule::ListenerId EventModule::Register(ClientEvent& evt, Listener listener) {
    evtMap[evt.ID()].emplace_back(++next_, std::move(listener));
    return next_;
}

void EventModule::Remove(ClientEvent& evt, ListenerId id) {
    auto it = evtMap.find(evt.ID());
    if (it == evtMap.end()) return;
    auto& chain = it->second;
    for (auto l = chain.begin(); l != chain.end(); ++l)
        if (l->first == id) {
            chain.erase(l);
            return;
        }
}

void EventModule::RemoveAll(ClientEvent& evt) {
    evtMap.erase(evt.ID());
}

void EventModule::Trigger(ClientEvent& evt, const ClientEvent::Args& args) {
    auto it = evtMap.find(evt.ID());
    if (it == evtMap.end() || it->second.empty()) return;
    // A snapshot: listeners may register or remove listeners while the chain runs.
    auto chain = it->second;
    try {
        for (auto& [id, listener] : chain) listener(evt, args);
    } catch (const std::exception& e) {
        engine::Debug::LogException("ClientEvent " + std::to_string(evt.ID()), e);
    } catch (...) {
        engine::Debug::LogException("ClientEvent " + std::to_string(evt.ID()) + ": unknown exception");
    }
}

}  // namespace GameClient
