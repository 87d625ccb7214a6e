// The backup code: what goes in comes out, spaces and line breaks from a paste do no harm,
// and every damaged, foreign, newer or hand-edited code is refused for its own reason.
#include "progression/BackupCode.h"

#include "../money/MoneyFixture.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/Base64.h"
#include "platform/Crc32.h"
#include "platform/PreferenceStore.h"
#include "progression/BackupRestore.h"

#include <cstdio>
#include <string>

namespace buzz {
namespace {

using BackupCode::Refusal;

// Builds the codes the tests feed to the decoder. A code is the prefix, the version, a colon, the
// Base64 payload, another colon and eight hex digits, the CRC-32 of all the text before that last
// colon. Resealed and Sealed compute the checksum themselves, so a code with an odd version or
// payload gets past it and is refused for what it holds.
class BackupCodeTest : public testing::MoneyTest {
  protected:
    // A saved game as the game writes it, and a few stored settings.
    BackupContents Saved() {
        CurrencyData::MakeFreshInstance();
        SaveLoad::LoadProgress();
        CurrencyData::Instance->currencyValue = "123456";
        SaveLoad::SaveProgress();
        Store().SetInt("Sound", 1);
        Store().SetFloat("Volume", 0.25f);
        // The largest signed 64-bit number, kept as text, so a single lost digit would show in the
        // comparison.
        Store().SetString("lastsavedate10", "9223372036854775807");
        const std::optional<BackupContents> contents = BackupRestore::Current(Data(), Store());
        // ASSERT cannot be used in a function that returns a value, so a failure is noted here and
        // empty contents go back.
        EXPECT_TRUE(contents);
        return contents.value_or(BackupContents{});
    }

    // The code with another version number, sealed as that version would seal it.
    static std::string Resealed(const std::string& code, int version) {
        const std::string ours = std::string(BackupCode::Prefix) + std::to_string(BackupCode::Version) + ":";
        // Keeps only the payload, from the end of our own header to the last colon. The old
        // checksum is dropped, as it covered the old version number.
        std::string sealed = std::string(BackupCode::Prefix) + std::to_string(version) + ":" +
                             code.substr(ours.size(), code.rfind(':') - ours.size());
        // Room for eight zero-padded hex digits and the closing null.
        char check[9];
        std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(Crc32(sealed)));
        return sealed + ":" + check;
    }

    // A code of this version around any payload, sealed as the game seals one.
    static std::string Sealed(const std::string& payload) {
        // The payload is not checked, so malformed text can be given a valid checksum too.
        const std::string sealed = std::string(BackupCode::Prefix) + std::to_string(BackupCode::Version) +
                                   ":" + Base64::Encode(payload);
        char check[9];
        std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(Crc32(sealed)));
        return sealed + ":" + check;
    }
};

TEST_F(BackupCodeTest, WhatGoesInComesOutWhateverAPasteAdds) {
    const BackupContents contents = Saved();
    const std::string code = BackupCode::Encode(contents);
    EXPECT_TRUE(code.starts_with("BUZZWORK-BACKUP-1:")) << code;
    // The breaks at 30 and 40 fall inside the payload, past the 18 characters of the header, so
    // trimming the ends is not enough. The last entry puts words in front, so the prefix has to be
    // found within the text.
    for (const std::string& given : {
             code,
             code + "\n",
             "  " + code.substr(0, 40) + "\r\n" + code.substr(40) + " ",
             "\xEF\xBB\xBF" + code + "\r\n", // a file with a byte order mark
             code.substr(0, 30) + "\xC2\xA0" + code.substr(30) +
                 "\xE2\x80\x8B", // no-break and zero-width spaces
             "My Buzzwork code: " + code,
         }) {
        const BackupCode::Reading reading = BackupCode::Decode(given);
        EXPECT_EQ(reading.refusal, Refusal::None);
        ASSERT_TRUE(reading.contents);
        EXPECT_EQ(*reading.contents, contents);
    }
}

TEST_F(BackupCodeTest, EveryChangedOrMissingCharacterIsRefused) {
    const std::string code = BackupCode::Encode(Saved());
    // Covers header, payload and checksum alike. A check digit 'a' would turn into 'A', so the
    // checksum must be compared with its case.
    for (size_t at = 0; at < code.size(); ++at) {
        std::string changed = code;
        // Another character of the code's own alphabet, so only the check can tell.
        changed[at] = changed[at] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(BackupCode::Decode(changed).contents) << "changed at " << at;
    }
    // A cut at 17 ends before the header's colon and one at 18 right after it; size - 9 takes off
    // exactly the last colon and its eight digits.
    for (const size_t length :
         {size_t{0}, size_t{5}, size_t{17}, size_t{18}, code.size() / 2, code.size() - 9, code.size() - 1})
        EXPECT_FALSE(BackupCode::Decode(code.substr(0, length)).contents) << "cut to " << length;
    EXPECT_EQ(BackupCode::Decode(code.substr(0, code.size() / 2)).refusal, Refusal::Damaged);
    EXPECT_EQ(BackupCode::Decode(code.substr(0, code.size() - 1)).refusal, Refusal::Damaged);
}

TEST_F(BackupCodeTest, EachRefusalHasItsOwnReason) {
    const BackupContents contents = Saved();
    const std::string code = BackupCode::Encode(contents);
    BackupContents edited = contents;
    // Encode seals the edited text with a fresh checksum, which leaves only the save's own check
    // to notice the new amount.
    edited.save.replace(edited.save.rfind("123456"), 6, "999999");
    BackupContents unparsable = contents;
    unparsable.preferences = "{ not json";
    // A raised version is Newer only when the checksum agrees; the same digit changed without
    // resealing is Damaged. Deep nesting is Damaged in the payload itself, but FailsSelfCheck in
    // the save, which travels inside a sound payload. The overlong code is one byte past the limit
    // and has no prefix, yet its length is the reason given.
    const struct {
        const char* what;
        std::string code;
        Refusal refusal;
    } cases[] = {
        {"another game's code", "OTHERGAME-BACKUP-1:" + code.substr(18), Refusal::Foreign},
        {"plain text", "hello", Refusal::Foreign},
        {"a newer version", Resealed(code, BackupCode::Version + 1), Refusal::Newer},
        {"version 0", Resealed(code, 0), Refusal::Damaged},
        {"no version", "BUZZWORK-BACKUP-:" + code.substr(18), Refusal::Damaged},
        {"a checksum that holds over edited money", BackupCode::Encode(edited), Refusal::FailsSelfCheck},
        {"preferences that do not parse", BackupCode::Encode(unparsable), Refusal::FailsSelfCheck},
        {"its version's digit changed", "BUZZWORK-BACKUP-2:" + code.substr(18), Refusal::Damaged},
        {"a sealed payload nested deep",
         Sealed("{\"deep\": " + std::string(5000, '[') + std::string(5000, ']') +
                ", \"save\": \"\", \"preferences\": \"{}\"}"),
         Refusal::Damaged},
        {"a save nested deep", BackupCode::Encode({std::string(5000, '[') + std::string(5000, ']'), "{}"}),
         Refusal::FailsSelfCheck},
        {"far too long", std::string(BackupCode::MaxCodeBytes + 1, 'A'), Refusal::TooLong},
    };
    for (const auto& c : cases) {
        const BackupCode::Reading reading = BackupCode::Decode(c.code);
        EXPECT_FALSE(reading.contents) << c.what;
        EXPECT_EQ(reading.refusal, c.refusal) << c.what;
        EXPECT_FALSE(BackupCode::Message(reading.refusal).empty()) << c.what;
    }
}

} // namespace
} // namespace buzz
