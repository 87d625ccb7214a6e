// The money arithmetic works eight digits at a time; these cases hold it to the digit-at-
// a-time form on the texts where a word walk goes wrong: lengths around the word size and
// the cap, carries and borrows across words, zeros and non-digits in front and inside.
#include "money/CurrencyData.h"
#include "money/DigitAtATimeMoney.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

namespace plain = digit_at_a_time;

std::vector<std::string> AwkwardMoney() {
    std::vector<std::string> texts = {"",  "0", "00000000", "000000000", "1",
                                      "9", "x", "0x1",      ".5",        "1.2E+07"};
    for (std::size_t length : {7u, 8u, 9u, 15u, 16u, 17u, 24u, 88u, 95u, 96u, 97u, 104u, 130u}) {
        texts.push_back(std::string(length, '9'));
        texts.push_back("1" + std::string(length - 1, '0'));
        texts.push_back(std::string(length / 2, '0') + std::string(length - length / 2, '9'));
        std::string mixed(length, '0');
        for (std::size_t i = 0; i < length; ++i)
            mixed[i] = static_cast<char>('0' + (i * 7 + length) % 10);
        texts.push_back(mixed);
        // A non-digit on each side of a word boundary and one in front.
        mixed[length > 8 ? length - 9 : 0] = '.';
        mixed[length / 3] = '-';
        texts.push_back(mixed);
        texts.push_back("E" + std::string(length - 1, '9'));
    }
    return texts;
}

TEST(MoneyWordArithmetic, EveryPairAgreesWithTheDigitAtATimeForm) {
    const std::vector<std::string> texts = AwkwardMoney();
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            ASSERT_EQ(CurrencyData::AddMoney(a, b), plain::AddMoney(a, b)) << a << " + " << b;
            ASSERT_EQ(CurrencyData::SubtractMoney(a, b), plain::SubtractMoney(a, b)) << a << " - " << b;
            ASSERT_EQ(CurrencyData::GreateNumberCheck(a, b), plain::GreateNumberCheck(a, b))
                << a << " >= " << b;
            ASSERT_EQ(CurrencyData::Covers(a, b), plain::Covers(a, b)) << a << " covers " << b;
            std::string wordBalance = a;
            std::string plainBalance = a;
            ASSERT_EQ(CurrencyData::Spend(wordBalance, b), plain::Spend(plainBalance, b))
                << a << " pays " << b;
            ASSERT_EQ(wordBalance, plainBalance) << a << " pays " << b;
        }
        ASSERT_EQ(CurrencyData::Canonical(a), plain::Canonical(a)) << a;
    }
}

// Words that differ only where a non-digit meets a zero compare equal, and the digit
// after decides.
TEST(MoneyWordArithmetic, NonDigitsInsideAWordCompareAsZero) {
    const std::string a = "12345x78"
                          "12345679";
    const std::string b = "12345078"
                          "12345678";
    EXPECT_TRUE(CurrencyData::GreateNumberCheck(a, b));
    EXPECT_FALSE(CurrencyData::GreateNumberCheck(b, a));
    EXPECT_TRUE(CurrencyData::GreateNumberCheck("x2345678", "02345678"));
    EXPECT_TRUE(CurrencyData::GreateNumberCheck("02345678", "x2345678"));
}

} // namespace
} // namespace buzz
