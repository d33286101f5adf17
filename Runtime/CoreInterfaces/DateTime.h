#pragma once
// A point in time as the SDK's interfaces carry it (a "date-time"). An optional
// date-time (`std::optional<DateTime>`) may be absent.

#include <chrono>

namespace dorvane::VantorGames::CoreInterfaces {

using DateTime = std::chrono::system_clock::time_point;

}  // namespace dorvane::VantorGames::CoreInterfaces
