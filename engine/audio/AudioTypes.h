#pragma once
// Registration of the audio components for templates, scenes and calls by name.

namespace engine {

/// Registers AudioSource and AudioListener (idempotent). The app and tests call it at start-up.
void RegisterAudioTypes();

}  // namespace engine
