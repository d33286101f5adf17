#pragma once
// The device's current date and time; no holiday is ever detected (always None).

#include <chrono>

#include "Runtime/Interfaces/Time/IDateTimeState.h"

namespace dorvane::VantorGames::HostModules {

class HostDateTime final : public Interfaces::IDateTimeState {
public:
    CoreInterfaces::DateTime CurrentDate() const override { return std::chrono::system_clock::now(); }
    Interfaces::HolidayType CurrentHoliday() const override { return Interfaces::HolidayType::None; }
};

}  // namespace dorvane::VantorGames::HostModules
