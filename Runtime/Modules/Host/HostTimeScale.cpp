/*
 * Records the requested time scale and announces it through the event aggregator, without touching
 * the engine's own scale.
 */
#include "Runtime/Modules/Host/HostTimeScale.h"

#include <utility>

#include "Engine/Core/Time.h"
#include "Runtime/Modules/Common/TextFormat.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::HostModules {

HostTimeScale::HostTimeScale(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {
    scale = engine::Time::TimeScale();
}

// The value is stored before either event goes out, so a subscriber that reads Scale() while
// handling one sees the new value. It is neither clamped nor compared with the old one.
void HostTimeScale::SetScale(float value) {
    scale = value;
    eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(
        this, "Time scale set to " + CommonModules::FloatText(value) + "."));
    eventAggregator->Publish(CoreModules::TimeMasterEvent(scale));
}

}  // namespace dorvane::VantorGames::HostModules
