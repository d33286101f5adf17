/*
 * Sends log lines to stderr, an open log file and the registered sinks, with one process-wide
 * state behind the static calls. Log::Write first looks at the calling thread's hold: while one is
 * started, the line is stored there and goes nowhere else until WriteHeld passes it through
 * Log::Write again. LogCapture is itself a sink that stores lines, and it can silence stderr for
 * its lifetime.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    bool stderrEnabled = true;
    std::FILE* file = nullptr;
    std::string filePath;
};

// The hold the calling thread writes into, if any.
thread_local LogHold* tHold = nullptr;

LogState& State() {
    static LogState state;
    return state;
}

// Whether the whole line was written.
bool WriteLine(std::FILE* out, LogLevel level, std::string_view text) {
    std::string_view name = LogLevelName(level);
    // The 4 counts the two brackets, the space and the newline: "info" with "hi" gives 4 + 2 + 4 =
    // 10 characters. fprintf returns a negative number on an output error, which never matches.
    const int expected = static_cast<int>(name.size() + text.size() + 4);
    return std::fprintf(out, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(text.size()),
                        text.data()) == expected;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (LogHold* hold = tHold) {
        hold->lines_.push_back({level, std::string(text)});
        return;
    }
    LogState& state = State();
    if (state.stderrEnabled) WriteLine(stderr, level, text);
    if (state.file) {
        const bool written = WriteLine(state.file, level, text);
        // The flush stands first in the test so that it runs even after a short write; buffered
        // text may meet a full disk only here.
        if (std::fflush(state.file) != 0 || !written) {
            // A full disk: say so once on stderr and stop writing the file rather than leave
            // it silently partial.
            const int error = errno;
            // errno is copied before this call, since fclose may change it.
            std::fclose(state.file);
            state.file = nullptr;
            std::fprintf(stderr,
                         "[warning] The log file %s could not be written (%s); the log goes on on stderr only.\n",
                         state.filePath.c_str(), std::strerror(error));
        }
    }
    // Index loop: a sink may add or remove sinks while it writes.
    for (std::size_t i = 0; i < state.sinks.size(); ++i) state.sinks[i]->Write(level, text);
}

void Log::AddSink(LogSink* sink) { State().sinks.push_back(sink); }

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }
bool Log::StderrEnabled() { return State().stderrEnabled; }

bool Log::OpenFile(const std::string& path) {
    // The old file is closed first, so a failed open leaves no file at all, and the warning below
    // goes only to stderr, if enabled, and the sinks.
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
    State().filePath = path;
    if (!State().file) {
        Warning("Cannot open the log file " + path + "; logging to stderr only.");
        return false;
    }
    return true;
}

void Log::CloseFile() {
    if (State().file) {
        std::fclose(State().file);
        State().file = nullptr;
    }
}

LogHold::~LogHold() {
    if (tHold == this) tHold = nullptr;
}

void LogHold::Start() { tHold = this; }

void LogHold::Stop() {
    if (tHold == this) tHold = nullptr;
}

void LogHold::WriteHeld() {
    // The lines are moved out first: if this hold were still started, Log::Write would append them
    // to lines_ again, and the loop must not walk a vector that grows.
    std::vector<Line> lines = std::move(lines_);
    lines_.clear();
    for (const Line& line : lines) Log::Write(line.level, line.text);
}

// Notes whether stderr was on before the body turns it off. With two nested captures, the inner
// one finds it already off and leaves it so; the outer one turns it on again.
LogCapture::LogCapture(bool silenceStderr) : restoreStderr_(silenceStderr && Log::StderrEnabled()) {
    if (silenceStderr) Log::SetStderrEnabled(false);
    Log::AddSink(this);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(this);
    if (restoreStderr_) Log::SetStderrEnabled(true);
}

void LogCapture::Write(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const Line& line : lines_) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level && l.text == text; });
}

}  // namespace engine
