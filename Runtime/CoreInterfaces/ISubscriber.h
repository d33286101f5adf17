#pragma once
// One handler per event record type. A class may implement ISubscriber for several
// record types; each is a separate handler. The record arrives by value: every subscriber gets
// its own copy, so a handler cannot change what later subscribers see.

namespace dorvane::VantorGames::CoreInterfaces {

template <class TEvent>
class ISubscriber {
public:
    virtual ~ISubscriber() = default;

    // 1. Called synchronously by IEventAggregator::Publish, on the publisher's thread.
    virtual void OnEvent(TEvent eventToHandle) = 0;

protected:
    ISubscriber() = default;
    ISubscriber(const ISubscriber&) = default;
    ISubscriber& operator=(const ISubscriber&) = default;
};

}  // namespace dorvane::VantorGames::CoreInterfaces
