/*
 * Finds a container by name or makes it, which loads its stored entry; the returned reference
 * stays valid for the store's life, as entries are not removed.
 */
#include "Runtime/Modules/Host/HostPrefs.h"

namespace dorvane::VantorGames::HostModules {

Interfaces::IPrefsContainer& HostPrefs::operator[](std::string_view containerKey) {
    auto found = containers.find(containerKey);
    if (found == containers.end())
        found = containers
                    .emplace(std::string(containerKey), std::make_unique<HostPrefsContainer>(std::string(containerKey)))
                    .first;
    return *found->second;
}

}  // namespace dorvane::VantorGames::HostModules
