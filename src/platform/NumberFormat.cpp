/*
 * Converts numbers to text and back with its own decimal arithmetic. For output, a float is
 * expanded exactly and a double to 15 digits; the resulting Decimal is rounded half away from zero
 * and written in plain or exponent form. For input, ReadDecimal gathers digits and a power of ten,
 * and ToBinary finds the nearest binary value by big-integer division. Output uses the shared
 * decimalSeparator, while reading accepts a point or a comma.
 */
#include "platform/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace buzz {

namespace {

char decimalSeparator = '.';

// Unsigned integer of any size, little-endian 32-bit limbs. Exact decimal <-> binary
// conversion needs numbers of a few hundred to a few thousand bits, nothing more.
struct BigUnsigned {
    // Least significant limb first, with no zero limb at the top, so zero is an empty list.
    // Compare and BitLength depend on this.
    std::vector<uint32_t> limbs;

    explicit BigUnsigned(uint64_t value = 0) {
        while (value) {
            limbs.push_back(static_cast<uint32_t>(value));
            value >>= 32;
        }
    }
    bool IsZero() const { return limbs.empty(); }
    void Trim() {
        while (!limbs.empty() && limbs.back() == 0)
            limbs.pop_back();
    }
    // Product and carry together always fit in 64 bits. On an empty number the loop does nothing
    // and the addend becomes the first limb, which is how digits build up from zero.
    void MultiplyAdd(uint32_t factor, uint32_t addend) {
        uint64_t carry = addend;
        for (uint32_t& limb : limbs) {
            const uint64_t product = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry) limbs.push_back(static_cast<uint32_t>(carry));
        Trim();
    }
    void MultiplyByPowerOf5(int exponent) {
        // 5^13 is the largest power of five that fits in 32 bits. An exponent of 30 takes two such
        // steps and then one by 5^4 = 625.
        for (; exponent >= 13; exponent -= 13)
            MultiplyAdd(1220703125u, 0); // 5^13
        uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 5;
        MultiplyAdd(rest, 0);
    }
    void ShiftLeft(int bits) {
        if (IsZero() || bits <= 0) return;
        const int whole = bits / 32;
        const int part = bits % 32;
        // Skipped for whole-limb shifts, because shifting a 32-bit value right by 32 is undefined.
        // A shift by 70 moves 6 bits here and adds two zero limbs below.
        if (part) {
            uint32_t carry = 0;
            for (uint32_t& limb : limbs) {
                const uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry) limbs.push_back(carry);
        }
        limbs.insert(limbs.begin(), static_cast<size_t>(whole), 0u);
    }
    int BitLength() const {
        if (IsZero()) return 0;
        // The limbs under the top one count in full: 2^32 is stored as {0, 1} and gives 32 + 1 =
        // 33.
        int bits = static_cast<int>(limbs.size() - 1) * 32;
        for (uint32_t top = limbs.back(); top; top >>= 1)
            ++bits;
        return bits;
    }
    static int Compare(const BigUnsigned& a, const BigUnsigned& b) {
        // More limbs means a larger number only because top zero limbs are trimmed.
        if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
        for (size_t i = a.limbs.size(); i-- > 0;) {
            if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
        }
        return 0;
    }
    /// this -= other; the caller guarantees this >= other.
    void Subtract(const BigUnsigned& other) {
        int64_t borrow = 0;
        for (size_t i = 0; i < limbs.size(); ++i) {
            int64_t difference =
                int64_t{limbs[i]} - borrow - (i < other.limbs.size() ? int64_t{other.limbs[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            // Adds 2^32 back when the limb went negative: 3 - 5 gives 4294967294 and a borrow of
            // 1.
            limbs[i] = static_cast<uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }
    /// Decimal digits, most significant first ("0" for zero).
    std::string ToDecimal() const {
        if (IsZero()) return "0";
        std::vector<uint32_t> work = limbs;
        std::string reversed;
        // Each pass divides by 10^9 and takes off nine digits, lowest first. 1234567890 gives
        // 234567890, then 1 padded to nine digits; the padding is removed below.
        while (!work.empty()) {
            uint64_t remainder = 0;
            for (size_t i = work.size(); i-- > 0;) {
                const uint64_t current = (remainder << 32) | work[i];
                work[i] = static_cast<uint32_t>(current / 1000000000u);
                remainder = current % 1000000000u;
            }
            while (!work.empty() && work.back() == 0)
                work.pop_back();
            for (int d = 0; d < 9; ++d) {
                reversed.push_back(static_cast<char>('0' + remainder % 10));
                remainder /= 10;
            }
        }
        while (reversed.size() > 1 && reversed.back() == '0')
            reversed.pop_back();
        return {reversed.rbegin(), reversed.rend()};
    }
};

// A decimal number as significant digits and the count of digits before the point:
// digits "125", integerDigits 1 is 1.25; integerDigits -2 is 0.00125.
struct Decimal {
    std::string digits;
    int integerDigits = 0;
    bool negative = false;

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    void StripLeadingZeros() {
        const size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits.clear();
            integerDigits = 0;
            return;
        }
        digits.erase(0, first);
        // The point stays in place as zeros go: "00125" with 3 integer digits becomes "125" with
        // 1, still 1.25.
        integerDigits -= static_cast<int>(first);
    }
    void StripTrailingZeros() {
        // integerDigits counts from the front, so it stays as it is; PlainText puts back the zeros
        // an integer needs.
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    }
    /// Keeps `count` leading digits, rounding half away from zero on the digits dropped.
    void RoundToDigits(int count) {
        // The rounding place lies so far above the first digit that the value rounds to zero:
        // 0.004 to one decimal has count -2 + 1 = -1.
        if (count < 0) {
            digits.clear();
            return;
        }
        if (static_cast<size_t>(count) >= digits.size()) return;
        // A count of 0 still looks at the first digit: 0.6 to no decimals drops the 6, finds
        // nothing left to raise and inserts a 1.
        const bool up = digits[static_cast<size_t>(count)] >= '5';
        digits.resize(static_cast<size_t>(count));
        if (!up) return;
        size_t i = digits.size();
        // Carries through nines. 9.996 to two decimals keeps "999", turns it into "000" and then
        // "1000" with 2 integer digits, which is 10.00.
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++integerDigits;
        } else {
            ++digits[i - 1];
        }
    }
    void RoundToDecimals(int decimals) { RoundToDigits(integerDigits + decimals); }
};

// The exact value of a float: a dyadic rational m * 2^e, written out in full.
Decimal ExactDecimal(float value) {
    Decimal result;
    result.negative = std::signbit(value);
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(value), &exponent);
    // fraction in [0.5, 1): 24 significant bits make an integer mantissa exactly.
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 24));
    // Makes up for scaling the fraction by 2^24: 0.5 becomes mantissa 8388608 with exponent -24.
    exponent -= 24;
    BigUnsigned number(mantissa);
    if (exponent >= 0) {
        number.ShiftLeft(exponent);
        result.digits = number.ToDecimal();
        result.integerDigits = static_cast<int>(result.digits.size());
    } else {
        number.MultiplyByPowerOf5(-exponent); // m * 2^e = m * 5^-e / 10^-e
        result.digits = number.ToDecimal();
        // Dividing by 10^-e moves the point left. For 0.5 the product has 24 digits, and 24 - 24
        // leaves none before the point.
        result.integerDigits = static_cast<int>(result.digits.size()) + exponent;
    }
    result.StripLeadingZeros();
    return result;
}

// A double's 15-significant-digit decimal form, the form that patterns round.
Decimal FifteenDigitDecimal(double value) {
    Decimal result;
    result.negative = std::signbit(value);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // "d.dddddddddddddde+XX"
    for (const char* p = buffer; *p && *p != 'e'; ++p) {
        // Taking digits alone skips the separator, whichever one the C locale writes.
        if (*p >= '0' && *p <= '9') result.digits.push_back(*p);
    }
    const char* e = std::strchr(buffer, 'e');
    // One digit stands before the point in this notation, so an exponent of 2 means 3 integer
    // digits.
    result.integerDigits = (e ? std::atoi(e + 1) : 0) + 1;
    result.StripLeadingZeros();
    return result;
}

const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Writes a rounded decimal in plain notation: at least `minIntegerDigits` integer digits,
// between `minDecimals` and the digits present after the point.
std::string PlainText(const Decimal& number, int minIntegerDigits, int minDecimals) {
    std::string integerPart;
    for (int i = 0; i < number.integerDigits; ++i) {
        integerPart.push_back(
            static_cast<size_t>(i) < number.digits.size() ? number.digits[static_cast<size_t>(i)] : '0');
    }
    while (static_cast<int>(integerPart.size()) < minIntegerDigits)
        integerPart.insert(integerPart.begin(), '0');
    std::string fraction;
    for (int i = number.integerDigits; i < static_cast<int>(number.digits.size()); ++i) {
        // Negative places are the zeros right after the point: with integerDigits -2, "125" is
        // written as 00125.
        fraction.push_back(i < 0 ? '0' : number.digits[static_cast<size_t>(i)]);
    }
    while (static_cast<int>(fraction.size()) > minDecimals && !fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    while (static_cast<int>(fraction.size()) < minDecimals)
        fraction.push_back('0');
    std::string text;
    // A value rounded to zero loses its sign, so -0.004 to two decimals prints as 0.00.
    if (number.negative && !number.IsZero()) text.push_back('-');
    text += integerPart;
    if (!fraction.empty()) {
        text.push_back(decimalSeparator);
        text += fraction;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Decimal text read into significant digits and a power of ten. Either separator counts.
struct ParsedDecimal {
    bool negative = false;
    bool infinite = false;
    bool notANumber = false;
    std::string digits;   ///< significant digits, no leading zeros
    int64_t exponent = 0; ///< value = digits * 10^exponent
};

constexpr size_t MaxSignificantDigits = 800; // more than any double needs to round right

std::optional<ParsedDecimal> ReadDecimal(std::string_view text) {
    text = Trim(text);
    ParsedDecimal result;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Takes back the words NonFiniteText writes, along with a few other spellings.
    if (text == "Infinity" || text == "infinity" || text == "inf") {
        result.infinite = true;
        return result;
    }
    if (text == "NaN" || text == "nan") {
        result.notANumber = true;
        return result;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    bool droppedNonZero = false;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (c == '0' && result.digits.empty()) {
                // Zeros before the first significant digit are not stored but still move the
                // point: 0.05 becomes digits "5" with exponent -2.
                if (seenPoint) --result.exponent;
                continue;
            }
            if (result.digits.size() < MaxSignificantDigits) {
                result.digits.push_back(c);
                if (seenPoint) --result.exponent;
            } else {
                droppedNonZero = droppedNonZero || c != '0';
                // A dropped integer digit still multiplies the value by ten; a dropped decimal
                // does not.
                if (!seenPoint) ++result.exponent;
            }
        } else if ((c == '.' || c == ',') && !seenPoint) {
            // Only the first separator is taken, so "1,234" reads as 1.234, and "1,234.5" is
            // refused at the point.
            seenPoint = true;
        } else {
            break;
        }
    }
    // Refuses empty text, a lone sign and a lone separator.
    if (!anyDigit) return std::nullopt;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        if (i >= text.size()) return std::nullopt;
        int64_t power = 0;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            // Stops growing at six digits, which prevents overflow and is already far outside the
            // range of a double.
            if (power < 100000) power = power * 10 + (text[i] - '0');
        }
        result.exponent += negativeExponent ? -power : power;
    }
    // A digit past the kept ones only breaks a tie; a trailing 1 says "a little more".
    if (droppedNonZero) {
        result.digits.push_back('1');
        --result.exponent;
    }
    return result;
}

// Nearest binary value with `precision` mantissa bits (ties to even), exponent range
// [minExponent, maxExponent] for the lowest mantissa bit; infinity past the top.
double ToBinary(const ParsedDecimal& decimal, int precision, int minExponent, int maxExponent) {
    const double sign = decimal.negative ? -1.0 : 1.0;
    if (decimal.notANumber) return std::numeric_limits<double>::quiet_NaN();
    if (decimal.infinite) return sign * std::numeric_limits<double>::infinity();
    // The sign survives, so "-0" reads as negative zero.
    if (decimal.digits.empty()) return sign * 0.0;
    // The number of digits before the point. The largest double has 309 and the smallest above
    // zero has -323, so the two cut-offs lie outside the range and also keep the big integers
    // short.
    const int64_t leading = static_cast<int64_t>(decimal.digits.size()) + decimal.exponent;
    if (leading > 320) return sign * std::numeric_limits<double>::infinity();
    if (leading < -330) return sign * 0.0;

    BigUnsigned numerator;
    for (char c : decimal.digits)
        numerator.MultiplyAdd(10, static_cast<uint32_t>(c - '0'));
    BigUnsigned denominator(1);
    const int power10 = static_cast<int>(decimal.exponent);
    // Only the fives of 10^n are multiplied in; the twos join the shift by power10 - b below.
    if (power10 >= 0)
        numerator.MultiplyByPowerOf5(power10);
    else
        denominator.MultiplyByPowerOf5(-power10);
    // value = numerator / denominator * 2^power10; find q * 2^b with q of `precision` bits.
    int b = numerator.BitLength() - denominator.BitLength() + power10 - precision;
    // At the lowest exponent the quotient may have fewer bits than `precision`, which is how
    // subnormals come out.
    if (b < minExponent) b = minExponent;
    // The first b is an estimate that the loop corrects. For "1" at 53 bits it starts at -53,
    // where q is 2^53 and too long; at -52 q is 2^52 and fits.
    for (;;) {
        BigUnsigned a = numerator;
        BigUnsigned d = denominator;
        if (power10 - b >= 0)
            a.ShiftLeft(power10 - b);
        else
            d.ShiftLeft(b - power10);
        uint64_t q = 0;
        // Division by shifting and subtracting, one quotient bit a step; what stays in `a` is the
        // remainder.
        for (int bit = precision + 1; bit >= 0; --bit) {
            BigUnsigned shifted = d;
            shifted.ShiftLeft(bit);
            if (BigUnsigned::Compare(a, shifted) >= 0) {
                a.Subtract(shifted);
                q |= uint64_t{1} << bit;
            }
        }
        if (q >= (uint64_t{1} << precision)) {
            ++b;
            continue;
        }
        if (q < (uint64_t{1} << (precision - 1)) && b > minExponent) {
            --b;
            continue;
        }
        // Remainder a against d / 2 decides the rounding.
        a.ShiftLeft(1);
        const int half = BigUnsigned::Compare(a, d);
        // An exact half goes to the even q: 16777217 read as a float has q = 8388608 and a
        // remainder of exactly half, so it becomes 16777216.
        if (half > 0 || (half == 0 && (q & 1))) ++q;
        // Rounding up a mantissa of all ones gives one bit too many, so it is halved and the
        // exponent raised.
        if (q == (uint64_t{1} << precision)) {
            q >>= 1;
            ++b;
        }
        if (b > maxExponent) return sign * std::numeric_limits<double>::infinity();
        return sign * std::ldexp(static_cast<double>(q), b);
    }
}

} // namespace

namespace NumberFormat {

char DecimalSeparator() {
    return decimalSeparator;
}

void SetDecimalSeparator(char separator) {
    // Anything but a comma selects the point, so output can hold no other separator.
    decimalSeparator = separator == ',' ? ',' : '.';
}

std::string FloatText(float value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Catches negative zero too, which prints without a sign.
    if (value == 0.0f) return "0";
    Decimal number = ExactDecimal(value);
    // Seven digits hide the float's binary error: 0.1f is 0.10000000149 and more, and prints as
    // 0.1.
    number.RoundToDigits(7);
    number.StripTrailingZeros();
    // Read after rounding, because a carry can raise it.
    const int exponent = number.integerDigits - 1;
    // 0.0001 and 9999999 stay plain; 12500000 becomes 1.25E+07.
    if (exponent >= 7 || exponent < -4) {
        std::string text = number.negative ? "-" : "";
        text.push_back(number.digits[0]);
        if (number.digits.size() > 1) {
            text.push_back(decimalSeparator);
            text.append(number.digits, 1);
        }
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        return text + tail;
    }
    return PlainText(number, 1, 0);
}

std::string Pattern(double value, std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    // Without a placeholder the pattern comes back unchanged and the value is not used.
    if (first == std::string_view::npos) return std::string(pattern);
    const size_t last = pattern.find_last_of("0#.");
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view body = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);
    if (!std::isfinite(value)) return std::string(prefix) + NonFiniteText(value) + std::string(suffix);

    const size_t point = body.find('.');
    // Characters other than 0 inside the integer part have no effect, so 1234 under "#,##0" prints
    // as 1234.
    const std::string_view integerBody = body.substr(0, point);
    const std::string_view fractionBody =
        point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    // Only zeros demand a digit: 0.5 under "#.##" prints as .5.
    int minIntegerDigits = 0;
    for (char c : integerBody)
        minIntegerDigits += c == '0';
    int minDecimals = 0;
    int maxDecimals = 0;
    for (char c : fractionBody) {
        // A zero makes the places before it required as well: ".0#0" needs three decimals, ".0#"
        // one and allows two.
        if (c == '0') minDecimals = maxDecimals + 1;
        if (c == '0' || c == '#') ++maxDecimals;
    }
    Decimal number = FifteenDigitDecimal(value);
    number.RoundToDecimals(maxDecimals);
    return std::string(prefix) + PlainText(number, minIntegerDigits, minDecimals) + std::string(suffix);
}

std::string Fixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Going through 15 digits rounds the number as people read it: 1.005 is stored slightly below
    // that, yet gives 1.01 at two decimals.
    Decimal number = FifteenDigitDecimal(value);
    number.RoundToDecimals(decimals);
    return PlainText(number, 1, decimals);
}

// Rounds once, straight to float precision; reading a double and narrowing it would round twice
// and could miss the nearest float.
std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<ParsedDecimal> decimal = ReadDecimal(text);
    if (!decimal) return std::nullopt;
    // Float: 24 mantissa bits, lowest bit from 2^-149 (subnormals) to 2^104.
    return static_cast<float>(ToBinary(*decimal, 24, -149, 104));
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<ParsedDecimal> decimal = ReadDecimal(text);
    if (!decimal) return std::nullopt;
    // A double has 53 mantissa bits, the lowest between 2^-1074 and 2^971.
    return ToBinary(*decimal, 53, -1074, 971);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked at each digit, so the 64-bit value cannot overflow. The extra 1 lets 2147483648
        // through for the lowest int; the range check below refuses it without a minus sign.
        if (value > int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace NumberFormat

} // namespace buzz
