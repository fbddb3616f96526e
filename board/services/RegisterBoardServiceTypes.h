#pragma once
// Registers the board's seam types (the abstract components that the level screens implement), so that the
// level screens' components can name them as their base and templates can refer to them. Called by the
// board's and the level screens' registration functions (twice is harmless).

void RegisterBoardServiceTypes();
