#include "Engine/Core/Log.h"

#include <algorithm>

namespace engine {
namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    bool stderrEnabled = true;
    std::FILE* file = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteLine(std::FILE* out, LogLevel level, std::string_view text) {
    std::string_view name = LogLevelName(level);
    std::fprintf(out, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(text.size()), text.data());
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
    LogState& state = State();
    if (state.stderrEnabled) WriteLine(stderr, level, text);
    if (state.file) {
        WriteLine(state.file, level, text);
        std::fflush(state.file);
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
    CloseFile();
    State().file = std::fopen(path.c_str(), "a");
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
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text == text; });
}

}  // namespace engine
