#pragma once
// Reports named analytics events, operations in slot order.

#include <string_view>

#include <nlohmann/json.hpp>

#include "Runtime/Interfaces/Analytics/EventStatus.h"

namespace dorvane::VantorGames::Interfaces {

class IEventsReporter {
public:
    virtual ~IEventsReporter() = default;

    virtual void Report(std::string_view eventName) = 0;
    virtual void Report(std::string_view eventName, EventStatus eventStatus) = 0;
    // `eventParameters`: a JSON object, from parameter name to a dynamically typed value.
    virtual void Report(std::string_view eventName, const nlohmann::json& eventParameters) = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
