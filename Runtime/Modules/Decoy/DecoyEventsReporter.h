#pragma once
// The events reporter of this system: logs each report; parameters are not looked at.
//   Report(name)            "Report <name> called."
//   Report(name, status)    "Report <name> with status <Start|Complete|Fail> called."
//   Report(name, params)    "Report <name> with dictionary called."

#include <memory>
#include <string_view>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/IEventsReporter.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyEventsReporter final : public Interfaces::IEventsReporter {
public:
    explicit DecoyEventsReporter(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    void Report(std::string_view eventName) override;
    void Report(std::string_view eventName, Interfaces::EventStatus eventStatus) override;
    void Report(std::string_view eventName, const nlohmann::json& eventParameters) override;

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::DecoyModules
