#pragma once
// The device's date and the holiday it falls on.

#include "Runtime/CoreInterfaces/DateTime.h"
#include "Runtime/Interfaces/Time/HolidayType.h"

namespace dorvane::VantorGames::Interfaces {

class IDateTimeState {
public:
    virtual ~IDateTimeState() = default;

    virtual CoreInterfaces::DateTime CurrentDate() const = 0;  // now (shown in local time)
    virtual HolidayType CurrentHoliday() const = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
