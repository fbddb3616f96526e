/*
 * Numbers events from one counter and forwards each listener call to the bus. The resolver is
 * asked again on every call and the bus is not kept, so a host may come and go between calls. With
 * no bus, Register returns 0 and the other calls do nothing.
 */
#include "game-data/events/ClientEvent.h"

namespace GameClient {

namespace {
int gEvtID = 0;
ClientEvent::BusResolver& Resolver() {
    static ClientEvent::BusResolver resolver;
    return resolver;
}
}  // namespace

ClientEvent::ClientEvent() : id_(++gEvtID) {}

int ClientEvent::EvtID() {
    return gEvtID;
}

void ClientEvent::SetBusResolver(BusResolver resolver) {
    Resolver() = std::move(resolver);
}

ClientEvent::IBus* ClientEvent::Bus() {
    return Resolver() ? Resolver()() : nullptr;
}

ClientEvent::ListenerId ClientEvent::Register(Listener listener) {
    IBus* bus = Bus();
    return bus ? bus->Register(*this, std::move(listener)) : 0;
}

void ClientEvent::Remove(ListenerId id) {
    if (IBus* bus = Bus()) bus->Remove(*this, id);
}

void ClientEvent::RemoveAll() {
    if (IBus* bus = Bus()) bus->RemoveAll(*this);
}

void ClientEvent::Trigger(const Args& args) {
    if (IBus* bus = Bus()) bus->Trigger(*this, args);
}

}  // namespace GameClient
