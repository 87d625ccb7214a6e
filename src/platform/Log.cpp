/*
 * Sends each log line to the innermost live capture, if there is one, and to the current printer
 * unless that capture holds it back. The captures form a stack linked through previous_, with its
 * top in a global pointer.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace buzz {

namespace {
// The innermost live capture; captures nest, each remembering the one it covers.
LogCapture* currentCapture = nullptr;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

void PrintToStandardError(LogLevel level, std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

Log::Printer currentPrinter = PrintToStandardError;
} // namespace

namespace Log {
void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Write(LogLevel level, std::string_view text) {
    bool print = true;
    if (currentCapture) {
        // Only the innermost capture records the line; with echo on, it goes to the printer and
        // not to the captures underneath.
        currentCapture->entries_.push_back({level, std::string(text)});
        print = currentCapture->echo_;
    }
    if (print) currentPrinter(level, text);
}

void SetPrinter(Printer printer) {
    currentPrinter = printer ? printer : PrintToStandardError;
}

Printer CurrentPrinter() {
    return currentPrinter;
}
} // namespace Log

// previous_ has to take the old top before the body replaces it.
LogCapture::LogCapture(bool echo) : echo_(echo), previous_(currentCapture) {
    currentCapture = this;
}

LogCapture::~LogCapture() {
    // Captures end in reverse order of their start (they are scoped), so this one is on top.
    if (currentCapture == this) currentCapture = previous_;
}

bool LogCapture::Contains(LogLevel level, std::string_view textPart) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        // An empty `textPart` matches any entry of the level.
        return entry.level == level && entry.text.find(textPart) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& entry) { return entry.level == level; }));
}

} // namespace buzz
