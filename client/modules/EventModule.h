#pragma once
// The event bus, the second client module: listener chains by event number. A trigger calls the chain in
// registration order; a listener that throws is logged and the rest of the chain skipped for that trigger.

#include <map>
#include <vector>

#include "client/BaseModule.h"
#include "game-data/events/ClientEvent.h"

namespace GameClient {

class EventModule : public BaseModule, public ClientEvent::IBus {
public:
    using Listener = ClientEvent::Listener;
    using ListenerId = ClientEvent::ListenerId;

    /// Event number to its listeners, in the order they were added.
    std::map<int, std::vector<std::pair<ListenerId, Listener>>> evtMap;

    void Init(std::function<void()> cb) override { cb(); }

    ListenerId Register(ClientEvent& evt, Listener listener) override;
    /// Takes that registration out; the number stays known (possibly with an empty chain).
    void Remove(ClientEvent& evt, ListenerId id) override;
    /// Drops the number's entry.
    void RemoveAll(ClientEvent& evt) override;
    void RemoveAll() { evtMap.clear(); }
    void Trigger(ClientEvent& evt, const ClientEvent::Args& args) override;

private:
    ListenerId next_ = 0;
};

}  // namespace GameClient
