#pragma once
// Tells whoever started the game that its first frame is on screen, for the start-up benchmark,
// which times a start to that moment rather than to the process's end (its shutdown is not part
// of a start). It names a descriptor it left open for us in GRELL_FIRST_FRAME_FD; the game
// writes one byte to it after the first frame is presented and closes it. A game started any
// other way has no such variable and nothing happens.

#include <string_view>

class FirstFrameSignal {
public:
    // The variable's descriptor, taken out of the environment (the game's own children do not
    // see it, nor inherit the descriptor). A value that is not a descriptor number above 2 of
    // an open file gives a signal that sends nothing.
    static FirstFrameSignal TakeFromEnvironment();
    // The same, for a value given here (the variable's text; empty: not set).
    static FirstFrameSignal FromText(std::string_view text);

    FirstFrameSignal() = default;
    FirstFrameSignal(FirstFrameSignal&& other) noexcept;
    FirstFrameSignal& operator=(FirstFrameSignal&& other) noexcept;
    FirstFrameSignal(const FirstFrameSignal&) = delete;
    FirstFrameSignal& operator=(const FirstFrameSignal&) = delete;
    ~FirstFrameSignal();  // closes the descriptor if nothing was sent

    bool Armed() const { return fd_ >= 0; }
    // Writes the byte and closes the descriptor; later calls do nothing.
    void Send();

private:
    explicit FirstFrameSignal(int fd) : fd_(fd) {}
    int fd_ = -1;
};
