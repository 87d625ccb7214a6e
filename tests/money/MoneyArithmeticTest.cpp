// The money-string operations against tables of cases, including the forgiving reading
// of non-digits that the price arithmetic depends on.
#include "money/CurrencyData.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace buzz {
namespace {

// Checks the arithmetic on money held as decimal text: adding, subtracting, comparing, paying,
// shortening for display and reading price lists. Most tests walk a table of inputs and expected
// texts and print the failing pair. The results build on one another: sums stop at 96 digits,
// which is also the longest text the suffix table can name, and payments compare values where the
// bare comparison looks at length first. Tests that expect or rule out warnings hold a LogCapture
// for their whole run.
struct BinaryCase {
    std::string a, b, expected;
};

std::string Nines(std::size_t n) {
    return std::string(n, '9');
}
// The text has one digit more than the argument: 95 zeros make a 96-digit number, the longest a
// sum can be.
std::string OneThenZeros(std::size_t zeros) {
    return "1" + std::string(zeros, '0');
}

TEST(MoneyArithmetic, AddMoneyTable) {
    const BinaryCase cases[] = {
        {"999", "1", "1000"},
        {"0", "0", "0"},
        {"", "", "0"},
        {"007", "3", "10"},
        {"1", "999999", "1000000"},
        {"123456789012345678901234567890", "987654321098765432109876543210",
         "1111111110111111111011111111100"},
        // Non-digits count as 0: the point of a float text, the letters of an exponent form.
        {"100", "123.4567", "12304667"},
        {"100", "1.2E+07", "1020107"},
        {"5", "Infinity", "5"},
        {"5", "NaN", "5"},
        {"5", "-3", "8"},
        // The cap: exactly 96 digits stand, 97 become 96 nines.
        {Nines(95), "1", OneThenZeros(95)},
        {Nines(96), "1", Nines(96)},
        {Nines(96), Nines(96), Nines(96)},
        {OneThenZeros(200), "0", Nines(96)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyData::AddMoney(c.a, c.b), c.expected) << c.a << " + " << c.b;
        // Swapping the operands must not matter, so each row also covers the case where the
        // shorter text comes first.
        EXPECT_EQ(CurrencyData::AddMoney(c.b, c.a), c.expected) << c.b << " + " << c.a;
        // The same sum into a kept total, which stays in the room it was given.
        std::string total;
        // Reserving the full 96 digits up front means a sum never needs a new buffer, even when a
        // carry adds a digit, as in 999 + 1.
        total.reserve(CurrencyData::MaxDigits);
        total.assign(c.a);
        // Taken after the assign, because assigning the 201-digit text may itself move the buffer.
        // The size test below leaves out such rows.
        const char* room = total.data();
        CurrencyData::AddMoneyTo(total, c.b);
        EXPECT_EQ(total, c.expected) << c.a << " += " << c.b;
        if (c.a.size() <= CurrencyData::MaxDigits) {
            EXPECT_EQ(total.data(), room) << c.a << " += " << c.b;
        }
    }
}

// The result is worked out in as many digits as the longer operand, and a borrow out of the top
// digit is dropped. So 100 - 200 gives 1000 - 100 = 900, and 5 - 7 gives 10 - 2 = 8.
TEST(MoneyArithmetic, SubtractMoneyTable) {
    const BinaryCase cases[] = {
        {"1000", "1", "999"},
        {"5", "5", "0"},
        {"300", "100", "200"},
        {"", "", "0"},
        {"0010", "3", "7"},
        {OneThenZeros(95), "1", Nines(95)},
        {"1.5", "5", "100"}, // "1.5" reads as 105
        // A larger amount gives the ten's complement; callers check before.
        {"100", "200", "900"},
        {"5", "7", "8"},
        {"0", "1", "9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyData::SubtractMoney(c.a, c.b), c.expected) << c.a << " - " << c.b;
}

// The test is greater or equal, so equal texts give true. "0100" beats "200" only because four
// characters are more than three; zeros in front have to be stripped before the answer speaks for
// the value.
TEST(MoneyArithmetic, GreateNumberCheckTable) {
    struct Case {
        std::string a, b;
        bool expected;
    };
    const Case cases[] = {
        {"100", "99", true},   {"99", "100", false},  {"123", "123", true},
        {"", "", true},        {"0100", "200", true}, // the length decides first
        {"500", "499", true},  {"499", "500", false}, {OneThenZeros(95), Nines(96), false},
        {"1.5", "105", true}, // a non-digit compares as 0
        {"1x5", "106", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyData::GreateNumberCheck(c.a, c.b), c.expected) << c.a << " >= " << c.b;
}

// Every payment: values compared and subtracted as the arithmetic reads them, never by
// the length of the text, and an overdraw leaves the balance untouched.
TEST(MoneyArithmetic, SpendTable) {
    // The after field also fixes the form of the text: a refused "0050" keeps its zeros, while a
    // paid "0150" less 100 comes back as "50".
    struct Case {
        std::string balance, amount;
        bool paid;
        std::string after;
    };
    const Case cases[] = {
        {"300", "100", true, "200"},   {"300", "300", true, "0"},
        {"100", "200", false, "100"},  {"0050", "100", false, "0050"},
        {"0150", "100", true, "50"},   {"300", "0000100", true, "200"},
        {"0005", "10", false, "0005"}, {"250", "", true, "250"},
        {"1.5", "105", true, "0"},     {"300", "1.2E+07", false, "300"},
        {"", "1", false, ""},          {Nines(96), "1", true, Nines(95) + "8"},
    };
    for (const Case& c : cases) {
        // Spend changes its argument in place, so it gets a copy. Covers is asked about the
        // untouched text and must give the same answer.
        std::string balance = c.balance;
        EXPECT_EQ(CurrencyData::Covers(c.balance, c.amount), c.paid) << c.balance << " - " << c.amount;
        EXPECT_EQ(CurrencyData::Spend(balance, c.amount), c.paid) << c.balance << " - " << c.amount;
        EXPECT_EQ(balance, c.after) << c.balance << " - " << c.amount;
    }
}

// Only the character '0' is stripped here, and other non-digits stop the strip: "00.5" becomes
// ".5". Text with nothing left becomes "0", so the result is never empty.
TEST(MoneyArithmetic, ZeroStripAndReverse) {
    EXPECT_EQ(CurrencyData::RemoveUnnecessaryZero("000"), "0");
    EXPECT_EQ(CurrencyData::RemoveUnnecessaryZero("00.5"), ".5");
    EXPECT_EQ(CurrencyData::RemoveUnnecessaryZero(""), "0");
    EXPECT_EQ(CurrencyData::RemoveUnnecessaryZero("0120"), "120");
    EXPECT_EQ(CurrencyData::Reverse("1234"), "4321");
    EXPECT_EQ(CurrencyData::Reverse(""), "");
}

// The suffix counts whole groups of three digits after the leading one to three, and one more
// digit is cut off, not rounded: 1999999 gives 1.9 M. With 19 digits there are six groups and the
// suffix is AA; with 94 to 96 digits there are 31 and it is ZZ.
TEST(MoneyArithmetic, ConvertedCurrencyTable) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"999", "999"},
        {"1000", "1.0 K"},
        {"1234", "1.2 K"},
        {"123456", "123.4 K"},
        {"1000000", "1.0 M"},
        {"1999999", "1.9 M"},
        {"123456789", "123.4 M"},
        {"1234567890", "1.2 B"},
        {"1234567890123", "1.2 T"},
        {"1234567890123456", "1.2 Q"},
        {OneThenZeros(18), "1.0 AA"},
        {OneThenZeros(21), "1.0 BB"},
        {OneThenZeros(93), "1.0 ZZ"},
        {Nines(96), "999.9 ZZ"},
    };
    for (const auto& [money, shortForm] : cases)
        EXPECT_EQ(CurrencyData::ConvertedCurrency(money), shortForm) << money;
}

TEST(MoneyArithmetic, ConvertedCurrencyBeyondTableKeepsLastSuffix) {
    LogCapture log;
    // 97 digits would need a 32nd group. The last suffix stays and the leading part grows to four
    // digits, 1234.
    EXPECT_EQ(CurrencyData::ConvertedCurrency("1234" + std::string(93, '0')), "1234.0 ZZ");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "suffix table"));
}

TEST(MoneyArithmetic, SumsStayWithinTheSuffixTable) {
    std::string money = "1";
    // Doubling 1 passes 96 digits at the 319th round, so the later rounds add the capped value to
    // itself and must stay at 96 nines.
    for (int i = 0; i < 400; ++i) {
        money = CurrencyData::AddMoney(money, money);
        ASSERT_LE(money.size(), CurrencyData::MaxDigits);
    }
    EXPECT_EQ(CurrencyData::ConvertedCurrency(money), "999.9 ZZ");
}

TEST(MoneyArithmetic, PriceReadsPastTheArrayGiveTheDefault) {
    LogCapture log;
    const std::vector<std::string> prices = {"250", "300"};
    EXPECT_EQ(CurrencyData::GetPrice(prices, 1), "300");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Index 2 is the first past the end of two prices, 9 is far past it and -1 lies before the
    // start. Each read logs one warning, which makes the three counted below.
    for (int mode : {2, 9, -1})
        EXPECT_EQ(CurrencyData::GetPrice(prices, mode), "100") << mode;
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

// Writing index 3 of a one-entry list grows it to four and fills indexes 1 and 2 with "100", the
// same default a read past the end gives.
TEST(MoneyArithmetic, PriceWritesPastTheArrayPadWithTheDefault) {
    LogCapture log;
    std::vector<std::string> prices = {"250"};
    CurrencyData::SetPrice(prices, 3, "700");
    EXPECT_EQ(prices, (std::vector<std::string>{"250", "100", "100", "700"}));
    // A negative index has no place to grow to, so the write is dropped and the list keeps its
    // four entries.
    CurrencyData::SetPrice(prices, -1, "5");
    EXPECT_EQ(prices.size(), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "negative mode"));
}

} // namespace
} // namespace buzz
