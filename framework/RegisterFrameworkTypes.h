#pragma once
// Registers every component of the framework library with the type registry, so that templates and
// scenes create them by name. Called once at start-up by the app and by tests (twice is harmless).

void RegisterFrameworkTypes();
