// Console log at three levels. The front-end decides where lines go; tests capture them
// with LogCapture to check that a warning was given.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

/// Prints one line that no capture holds back.
using Printer = void (*)(LogLevel level, std::string_view text);
/// Where lines are printed from now on; the default writes "[level] text" to standard error.
/// A front-end with a console of its own (the browser) gives each level its own call there.
void SetPrinter(Printer printer);
/// The printer lines go to now.
Printer CurrentPrinter();
} // namespace Log

/// While alive, every log line is recorded here (and still printed when `echo` is set).
class LogCapture {
  public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view textPart) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

  private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogEntry> entries_;
    bool echo_;
    LogCapture* previous_;
};

} // namespace buzz
