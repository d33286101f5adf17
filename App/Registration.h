#pragma once
// The component and asset types, start-up hooks and first scene of the game, in one place.

#include <string>

void RegisterAppTypes();
void RegisterStartupHooks();
std::string DefaultSceneName();
