/*
 * EventRecorder subscribes itself to one event type on an aggregator and appends what arrives to a
 * public vector, in order of arrival. LogRecorder wraps such a recorder for log events and turns
 * its vector into text on request. Records pile up until a test clears them, so a test that looks
 * at a single step clears first.
 */
#pragma once
// Test helpers: a subscriber that keeps a copy of every record it receives, and one that keeps
// the SDK's log records (LoggerSharedEvent). Both subscribe on construction and unsubscribe on
// destruction.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace grell::test {

template <class TEvent>
class EventRecorder final : public dorvane::VantorGames::CoreInterfaces::ISubscriber<TEvent> {
public:
    explicit EventRecorder(std::shared_ptr<dorvane::VantorGames::CoreInterfaces::IEventAggregator> aggregator)
        : aggregator_(std::move(aggregator)) {
        // The aggregator is handed this object's address, which is why copying is deleted. events
        // is already constructed here, so a record delivered during the call has a place to go.
        aggregator_->template Subscribe<TEvent>(this);
    }
    ~EventRecorder() override { aggregator_->template Unsubscribe<TEvent>(this); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void OnEvent(TEvent eventToHandle) override { events.push_back(std::move(eventToHandle)); }

    std::vector<TEvent> events;

private:
    // Shared ownership keeps the aggregator alive until the destructor has unsubscribed.
    std::shared_ptr<dorvane::VantorGames::CoreInterfaces::IEventAggregator> aggregator_;
};

// The log records as "source|Level|message" lines, for compact assertions.
class LogRecorder final {
public:
    explicit LogRecorder(std::shared_ptr<dorvane::VantorGames::CoreInterfaces::IEventAggregator> aggregator)
        : recorder_(std::move(aggregator)) {}

    // A live reference: later events and Clear change what it shows, while Lines and Messages
    // return copies.
    const std::vector<dorvane::VantorGames::CoreModules::LoggerSharedEvent>& Events() const { return recorder_.events; }
    std::size_t Count() const { return recorder_.events.size(); }
    void Clear() { recorder_.events.clear(); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& e : recorder_.events)
            lines.push_back(e.sourceName + "|" + engine::EnumName(e.eventType) + "|" + e.message);
        return lines;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& e : recorder_.events) messages.push_back(e.message);
        return messages;
    }

private:
    EventRecorder<dorvane::VantorGames::CoreModules::LoggerSharedEvent> recorder_;
};

}  // namespace grell::test
