#include "App/FirstFrameSignal.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {
constexpr const char* kVariable = "GRELL_FIRST_FRAME_FD";
}

FirstFrameSignal FirstFrameSignal::TakeFromEnvironment() {
    const char* value = std::getenv(kVariable);
    const std::string text = value ? value : "";
    if (value) unsetenv(kVariable);
    return FromText(text);
}

FirstFrameSignal FirstFrameSignal::FromText(std::string_view text) {
    int fd = -1;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, fd);
    // 0-2 are the standard streams: a byte there would land in the game's output.
    if (text.empty() || error != std::errc() || rest != end || fd <= 2) return {};
    const int flags = fcntl(fd, F_GETFD);
    if (flags < 0) return {};
    fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    return FirstFrameSignal(fd);
}

FirstFrameSignal::FirstFrameSignal(FirstFrameSignal&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FirstFrameSignal& FirstFrameSignal::operator=(FirstFrameSignal&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FirstFrameSignal::~FirstFrameSignal() {
    if (fd_ >= 0) close(fd_);
}

void FirstFrameSignal::Send() {
    if (fd_ < 0) return;
    const char byte = 'F';
    // A reader that went away must not end the game with SIGPIPE: the signal is held back for
    // the write and taken off again if the write raised it.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    ssize_t written = 0;
    do {
        written = write(fd_, &byte, 1);
    } while (written < 0 && errno == EINTR);
    if (written < 0 && errno == EPIPE && !sigismember(&previous, SIGPIPE)) {
        const timespec now{};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    close(fd_);
    fd_ = -1;
}
