// Local date and time in 100 ns ticks since 0001-01-01, with the 64-bit binary form
// that stored moments use: bit 63 marks a local time, the lower 62 bits hold the UTC
// instant. The text "1" (binary 1) reads as the first tick of year 1.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

struct TimeSpan {
    int64_t ticks = 0;
    double TotalSeconds() const { return static_cast<double>(ticks) / 1e7; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    int Days() const;
    int Hours() const;   ///< 0..23 part
    int Minutes() const; ///< 0..59 part
    int Seconds() const; ///< 0..59 part
    static TimeSpan FromSeconds(double seconds);
};

/// Moments compare and subtract as UTC instants, so a change of time zone or daylight
/// saving time between two moments does not change the time between them.
class DateTime {
  public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    /// The last tick of 9999-12-31, the largest moment the binary form holds.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// 1970-01-01 00:00:00 UTC.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;
    /// A local time at `utcTicks` (UTC instant), shown with `offsetSeconds` from UTC.
    static DateTime LocalFromUtcTicks(int64_t utcTicks, int offsetSeconds);
    /// A local binary form is shown with `offsetSeconds` (the reader's current zone).
    static DateTime FromBinary(int64_t binary, int offsetSeconds = 0);
    /// Parses a decimal binary form; nothing when the text is not a number or holds ticks
    /// past `MaxTicks`.
    static std::optional<DateTime> ParseBinary(std::string_view text, int offsetSeconds = 0);

    int64_t ToBinary() const;
    std::string ToBinaryText() const { return std::to_string(ToBinary()); }
    int64_t UtcTicks() const { return utcTicks_; }
    bool IsLocal() const { return local_; }
    int OffsetSeconds() const { return offsetSeconds_; }

    TimeSpan operator-(const DateTime& other) const { return {utcTicks_ - other.utcTicks_}; }
    DateTime operator+(TimeSpan span) const;
    bool operator<(const DateTime& other) const { return utcTicks_ < other.utcTicks_; }
    bool operator==(const DateTime& other) const { return utcTicks_ == other.utcTicks_; }

    /// Calendar parts of the local time.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

  private:
    int64_t utcTicks_ = 0;
    int offsetSeconds_ = 0;
    bool local_ = false;
};

/// The device clock; front-ends use the system one, tests and the sim a settable one.
class DeviceClock {
  public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public DeviceClock {
  public:
    DateTime Now() const override;
};

/// Starts at a fixed moment (or the system's) and moves only when told to.
class ManualClock final : public DeviceClock {
  public:
    explicit ManualClock(DateTime start);
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_ + TimeSpan::FromSeconds(seconds); }

  private:
    DateTime now_;
};

} // namespace buzz
