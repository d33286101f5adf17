#pragma once
// The engine log: "[level] text" lines to stderr, to an optional log file, and to any
// sinks a test or tool adds. Main thread only, like the rest of the engine; work started on a
// worker thread holds its lines in a LogHold for the main thread to write.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);  // "info", "warning", "error"

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Sinks are not owned; a sink removes itself before it dies (LogCapture does).
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

    // stderr is on by default; tests and --headless soak runs may turn it off.
    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();
    // Opens (appends to) the log file; false with a warning when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
};

// Lines held back from the log: while a hold is started on a thread, what that thread writes
// to Log goes into the hold instead, in order. The main thread writes them later, where they
// belong among its own lines (after it has waited for the worker), or drops them when the
// work turned out not to be wanted. One hold on one thread at a time.
class LogHold {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogHold() = default;
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;
    ~LogHold();  // stops it if it is still started on this thread

    // Holds the calling thread's lines from now on, until Stop on the same thread.
    void Start();
    void Stop();
    // Writes the held lines to the log in order and forgets them; after Stop.
    void WriteHeld();
    const std::vector<Line>& Lines() const { return lines_; }
    void Discard() { lines_.clear(); }

    // Holds the calling thread's lines while it lives: Start on construction, Stop when it
    // goes, also when the work throws.
    class Scope {
    public:
        explicit Scope(LogHold& hold) : hold_(hold) { hold_.Start(); }
        ~Scope() { hold_.Stop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LogHold& hold_;
    };

private:
    friend class Log;
    std::vector<Line> lines_;
};

// Records every line written while it lives; for tests.
class LogCapture final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    bool restoreStderr_;
};

}  // namespace engine
