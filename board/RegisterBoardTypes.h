#pragma once
// Registers the board's components with the type registry (and its seams, through
// RegisterBoardServiceTypes) and declares the board's sorting layers. Called once at start-up by the app
// and by tests (twice is harmless).

void RegisterBoardTypes();
