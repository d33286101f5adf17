#pragma once
// The game's one LocalizationManager, holding the shipped terms
// (Assets/Resources/Localization/Terms.json), loaded on first use and kept for the process.
// Main thread only.

#include "Packages/Localization/LocalizationManager.h"

class LocalizationService {
public:
    // Throws engine::FormatException when the shipped terms cannot be read.
    static localization::LocalizationManager& Manager();
};
