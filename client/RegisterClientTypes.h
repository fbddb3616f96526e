#pragma once
// Registers the client library's components and installs its hooks into the game data: the event bus of
// ClientEvent, the analytics dispatcher of StatEvent and the common service. Called once at start-up by
// the app and by tests (twice is harmless).

void RegisterClientTypes();
