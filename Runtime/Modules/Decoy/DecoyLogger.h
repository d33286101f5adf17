#pragma once
// The silent logger, chosen when the mapping's LoggerProvider is not Host: it does
// not subscribe to LoggerSharedEvent, and all six operations do nothing.

#include <memory>
#include <string_view>
#include <utility>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Logger/ILogger.h"

namespace dorvane::VantorGames::DecoyModules {

class DecoyLogger final : public CoreInterfaces::ILogger {
public:
    DecoyLogger() = default;
    // The composition root hands every logger the aggregator; this one does not use it.
    explicit DecoyLogger(std::shared_ptr<CoreInterfaces::IEventAggregator> givenEventAggregator)
        : eventAggregator(std::move(givenEventAggregator)) {}

    void Message(std::string_view, std::string_view) override {}
    void Message(CoreInterfaces::SourceObject, std::string_view) override {}
    void Warning(std::string_view, std::string_view) override {}
    void Warning(CoreInterfaces::SourceObject, std::string_view) override {}
    void Error(std::string_view, std::string_view) override {}
    void Error(CoreInterfaces::SourceObject, std::string_view) override {}

private:
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::DecoyModules
