#pragma once
// Registers every UI component and record with the type registry, so templates create them by name.
// Called once at start-up by the app and by tests (registering twice is harmless).

namespace engine {

void RegisterUiTypes();

}  // namespace engine
