/*
 * Joins two separately supplied state objects behind the single ITime interface; the facade keeps
 * no time value of its own, so each read reflects what the owning part reports at that moment.
 */
#pragma once
// The time service: time scale and date, each forwarded unchanged to the part that
// owns it.

#include <memory>
#include <utility>

#include "Runtime/Interfaces/Time/ITime.h"

namespace dorvane::VantorGames::CommonModules {

class TimeFacade final : public Interfaces::ITime {
public:
    // Both pointers must be non-null: the forwarding methods dereference them without a check. The
    // facade shares ownership, so the two parts live at least as long as it does.
    TimeFacade(std::shared_ptr<Interfaces::ITimeScaleState> givenTimeScaleState,
               std::shared_ptr<Interfaces::IDateTimeState> givenDateTimeState)
        : timeScaleState(std::move(givenTimeScaleState)), dateTimeState(std::move(givenDateTimeState)) {}

    float Scale() const override { return timeScaleState->Scale(); }
    void SetScale(float value) override { timeScaleState->SetScale(value); }
    CoreInterfaces::DateTime CurrentDate() const override { return dateTimeState->CurrentDate(); }
    Interfaces::HolidayType CurrentHoliday() const override { return dateTimeState->CurrentHoliday(); }

private:
    std::shared_ptr<Interfaces::ITimeScaleState> timeScaleState;
    std::shared_ptr<Interfaces::IDateTimeState> dateTimeState;
};

}  // namespace dorvane::VantorGames::CommonModules
