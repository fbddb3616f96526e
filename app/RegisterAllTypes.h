#pragma once
// Registers the component types of every library with the type registry and attaches the engine systems
// the game's frame needs (input, audio, the world and canvas passes) to the current World. One place for
// the app and the tests; calling it twice is harmless.

namespace tessel {

void RegisterAllTypes();

}  // namespace tessel
