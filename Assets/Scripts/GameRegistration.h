#pragma once
// Registration of the game's component types with engine::TypeRegistry, one function per area.
// App calls all three before the first scene loads; each is safe to call more than once.

// Menu, prologue, level loading, player, touch controls, settings, localization.
void RegisterMenuAndPlayerTypes();
// Round controller, interaction and scene props of the level.
void RegisterLevelTypes();
// The game's own advertising.
void RegisterAdTypes();
