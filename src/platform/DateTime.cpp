/*
 * Converts between tick counts, their stored binary form, calendar parts and the device's clock. A
 * moment keeps its UTC ticks and, apart from them, the zone offset; the offset is added only when
 * a calendar part is asked for, so it affects neither comparison nor storage. Text passes through
 * ParseBinary's checks into FromBinary, and ToBinary reverses that. Moments before year 1 are
 * possible, which is why calendar code rounds down instead of toward zero.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace buzz {

namespace {

constexpr int64_t TicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr int64_t TicksPerHour = TicksPerMinute * 60;
constexpr uint64_t LocalMark = uint64_t{1} << 63;
constexpr uint64_t TickBits = (uint64_t{1} << 62) - 1;
// A local moment just after year 1 in local time can lie just before it in UTC; the
// binary form wraps such instants below this ceiling.
constexpr int64_t TicksCeiling = int64_t{1} << 62;

// Year 0 and earlier can occur, for moments before 0001-01-01.
struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 0001-01-01 to a proleptic Gregorian date (H. Hinnant's civil_from_days,
// counted from 0000-03-01).
CivilDate DateOfDay(int64_t days) {
    const int64_t z = days + 306; // 0001-01-01 is day 306 after 0000-03-01
    // An era is 400 years or 146097 days; the shift for negative days makes the division round
    // down, so dayOfEra stays within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Years start in March here, which puts the leap day last; index 0 is March and 10 is January.
    // Day 0 gives z 306, dayOfYear 306 and index 10, hence day 1, month 1, year 1.
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Rounds toward minus infinity for either sign: -1 by 10 gives -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

// The parts truncate toward zero and share the span's sign: 90 minutes give 1 hour and 30 minutes,
// -90 minutes give -1 and -30.
int TimeSpan::Days() const {
    return static_cast<int>(ticks / DateTime::TicksPerDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>((ticks / TicksPerHour) % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>((ticks / TicksPerMinute) % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>((ticks / DateTime::TicksPerSecond) % 60);
}

// Rounds to the nearest tick, so 1.5 gives 15,000,000. NaN becomes zero and huge values are caught
// first, because llround has no defined result for them.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (std::isnan(seconds)) return {0};
    const double ticks = seconds * static_cast<double>(DateTime::TicksPerSecond);
    // 2^63 as a double; anything at or past it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (ticks >= limit) return {std::numeric_limits<int64_t>::max()};
    if (ticks <= -limit) return {std::numeric_limits<int64_t>::min()};
    return {static_cast<int64_t>(std::llround(ticks))};
}

DateTime DateTime::LocalFromUtcTicks(int64_t utcTicks, int offsetSeconds) {
    DateTime moment;
    moment.utcTicks_ = utcTicks;
    moment.offsetSeconds_ = offsetSeconds;
    moment.local_ = true;
    return moment;
}

DateTime DateTime::FromBinary(int64_t binary, int offsetSeconds) {
    const auto bits = static_cast<uint64_t>(binary);
    auto ticks = static_cast<int64_t>(bits & TickBits);
    if (bits & LocalMark) {
        // The last day below the ceiling stands for instants before year 1: 2^62 - 1 becomes -1.
        // Real dates end at MaxTicks, far below, so the two cannot be confused.
        if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
        return LocalFromUtcTicks(ticks, offsetSeconds);
    }
    // Unmarked (or marked UTC): the ticks are the moment itself.
    DateTime moment;
    moment.utcTicks_ = ticks > MaxTicks ? MaxTicks : ticks;
    return moment;
}

std::optional<DateTime> DateTime::ParseBinary(std::string_view text, int offsetSeconds) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Nineteen digits stay below 10^19, which fits 64 unsigned bits, so the loop cannot overflow;
    // leading zeros count too.
    if (text.empty() || text.size() > 19) return std::nullopt;
    uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
    }
    // A negative number may reach 2^63, one more than a positive one. Negating it as unsigned
    // below avoids the signed overflow that this smallest value would cause.
    if (magnitude > (negative ? LocalMark : LocalMark - 1)) return std::nullopt;
    const uint64_t bits = negative ? (~magnitude + 1) : magnitude;
    const auto ticks = static_cast<int64_t>(bits & TickBits);
    // Past MaxTicks, only local forms in the wrapped last day are accepted.
    if (ticks > MaxTicks && !((bits & LocalMark) && ticks > TicksCeiling - TicksPerDay)) return std::nullopt;
    return FromBinary(static_cast<int64_t>(bits), offsetSeconds);
}

int64_t DateTime::ToBinary() const {
    if (!local_) return utcTicks_;
    int64_t ticks = utcTicks_;
    // FromBinary undoes this for instants less than a day before year 1. The offset is not stored;
    // the reader supplies its own.
    if (ticks < 0) ticks += TicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | LocalMark);
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime moment = *this;
    // A clock moved by a huge span stops at the ends of the range instead of wrapping.
    int64_t sum = 0;
    // Addition overflows only when both signs agree, so the span's sign tells which end was
    // passed.
    if (__builtin_add_overflow(utcTicks_, span.ticks, &sum))
        sum = span.ticks > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    moment.utcTicks_ = sum;
    return moment;
}

namespace {
// The result can be negative close to year 1, so callers divide it with FloorDiv.
int64_t WallTicks(int64_t utcTicks, bool local, int offsetSeconds) {
    return utcTicks + (local ? int64_t{offsetSeconds} * DateTime::TicksPerSecond : 0);
}
} // namespace

int DateTime::Year() const {
    return DateOfDay(FloorDiv(WallTicks(utcTicks_, local_, offsetSeconds_), TicksPerDay)).year;
}
int DateTime::Month() const {
    return DateOfDay(FloorDiv(WallTicks(utcTicks_, local_, offsetSeconds_), TicksPerDay)).month;
}
int DateTime::Day() const {
    return DateOfDay(FloorDiv(WallTicks(utcTicks_, local_, offsetSeconds_), TicksPerDay)).day;
}
int DateTime::Hour() const {
    const int64_t wall = WallTicks(utcTicks_, local_, offsetSeconds_);
    // Subtracting the start of the day leaves 0 up to one tick less than a day, even for negative
    // values: -1 gives hour 23.
    return static_cast<int>((wall - FloorDiv(wall, TicksPerDay) * TicksPerDay) / TicksPerHour);
}
int DateTime::Minute() const {
    const int64_t wall = WallTicks(utcTicks_, local_, offsetSeconds_);
    return static_cast<int>((wall - FloorDiv(wall, TicksPerHour) * TicksPerHour) / TicksPerMinute);
}
int DateTime::Second() const {
    const int64_t wall = WallTicks(utcTicks_, local_, offsetSeconds_);
    return static_cast<int>((wall - FloorDiv(wall, TicksPerMinute) * TicksPerMinute) / TicksPerSecond);
}

DateTime SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t unixTicks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, DateTime::TicksPerSecond>>>(
            sinceEpoch)
            .count();
    // Rounding down keeps the second right for a clock set before 1970.
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixTicks, DateTime::TicksPerSecond));
    std::tm local{};
    // The offset is the one in force at this very instant, daylight saving included; if the lookup
    // fails, the moment is shown as UTC but still marked local.
    const int offset = localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    return DateTime::LocalFromUtcTicks(DateTime::UnixEpochTicks + unixTicks, offset);
}

ManualClock::ManualClock(DateTime start) : now_(start) {}

} // namespace buzz
