#pragma once
// Relays the application's focus and pause changes as pause requests (namespace
// CoreInterfaces).

namespace dorvane::VantorGames::CoreInterfaces {

class IPauseEvents {
public:
    virtual ~IPauseEvents() = default;

    virtual void FocusChanged(bool focus) = 0;  // true: the application gained focus
    virtual void PauseChanged(bool pause) = 0;  // true: the application went to the background
};

}  // namespace dorvane::VantorGames::CoreInterfaces
