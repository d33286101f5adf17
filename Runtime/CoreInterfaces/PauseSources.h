#pragma once
// The set of sources currently asking for a pause. The pause control owns the one
// live set; PauseMasterEvent refers to it without copying. Ordered, so log texts
// and tests see the sources in a stable order.

#include <set>

#include "Runtime/CoreInterfaces/EventSource.h"

namespace dorvane::VantorGames::CoreInterfaces {

using PauseSources = std::set<EventSource>;

}  // namespace dorvane::VantorGames::CoreInterfaces
