#pragma once
// The saved-preferences service handed out as VantorSDK::Prefs. Its own container
// operations act on the default container "json-data"; the indexer reaches the others.

#include <string_view>

#include "Runtime/Interfaces/Prefs/IPrefsContainer.h"

namespace dorvane::VantorGames::Interfaces {

class IPrefs : public IPrefsContainer {
public:
    // The container named `containerKey`, created (and loaded) on first use. The store owns
    // it; the reference stays valid as long as the store.
    virtual IPrefsContainer& operator[](std::string_view containerKey) = 0;

    // The indexer by name, for callers that hold the store by pointer.
    IPrefsContainer& Container(std::string_view containerKey) { return (*this)[containerKey]; }
};

}  // namespace dorvane::VantorGames::Interfaces
