#pragma once
// A numbered in-process event. Listeners live in the client host's event bus, so events work only while a
// host exists: without one, Register, Remove and Trigger do nothing. The bus is reached through a
// resolver that the client library installs (RegisterClientTypes); the game data only names the events.

#include <functional>
#include <vector>

#include "engine/core/Value.h"

namespace GameClient {

class ClientEvent {
public:
    using Args = std::vector<engine::Value>;
    using Listener = std::function<void(ClientEvent& evt, const Args& args)>;
    /// Names one registration; 0 is no registration (nothing was stored).
    using ListenerId = int;

    /// Where listeners are kept: the client host's event module.
    class IBus {
    public:
        virtual ~IBus() = default;
        virtual ListenerId Register(ClientEvent& evt, Listener listener) = 0;
        virtual void Remove(ClientEvent& evt, ListenerId id) = 0;
        virtual void RemoveAll(ClientEvent& evt) = 0;
        virtual void Trigger(ClientEvent& evt, const Args& args) = 0;
    };
    /// Gives the live bus, or null while there is no client host.
    using BusResolver = std::function<IBus*()>;

    /// Takes the next number of the process-wide counter (the first event made is 1).
    ClientEvent();
    ClientEvent(const ClientEvent&) = delete;
    ClientEvent& operator=(const ClientEvent&) = delete;

    int ID() const { return id_; }
    /// The last number given out; 0 before any event was made.
    static int EvtID();

    ListenerId Register(Listener listener);
    void Remove(ListenerId id);
    void RemoveAll();
    void Trigger(const Args& args = {});

    /// Installed once by the client library; an empty resolver means no bus.
    static void SetBusResolver(BusResolver resolver);

private:
    static IBus* Bus();
    int id_;
};

}  // namespace GameClient
