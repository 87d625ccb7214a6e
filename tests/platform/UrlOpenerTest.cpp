/*
 * Checks which addresses an opener accepts, using a recording opener and a log capture, and how a
 * refused address is written to the log.
 */
#include "platform/UrlOpener.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

namespace buzz {
namespace {

TEST(UrlOpenerTest, OpensWebAddressesOnlyAndWarnsOtherwise) {
    RecordingUrlOpener opener;
    LogCapture capture;
    for (const char* good :
         {"https://example.org/store/apps/details?id=com.buzz", "http://example.org", "HTTPS://a.b"}) {
        EXPECT_TRUE(opener.Open(good)) << good;
    }
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:// x", "example.org",
          "https://a.b/\n", "ftp://a.b", "https://a.b/$(reboot) x", "https:///path"}) {
        EXPECT_FALSE(opener.Open(bad)) << bad;
    }
    // Refused addresses are not recorded, and the count of 9 warnings means one for each refusal
    // and none for the three accepted.
    EXPECT_EQ(opener.Opened().size(), 3u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 9);
}

TEST(UrlOpenerTest, ARefusedAddressIsLoggedOnOneLineWithItsControlCharactersShown) {
    RecordingUrlOpener opener;
    LogCapture capture;
    EXPECT_FALSE(opener.Open("https://a.b/\n[error] forged\r\x1b[2J"));
    ASSERT_EQ(capture.Entries().size(), 1u);
    const std::string& line = capture.Entries().front().text;
    EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
    // Each control character appears as a backslash, x and two hex digits: newline, code 10,
    // becomes \x0a.
    EXPECT_NE(line.find("https://a.b/\\x0a[error] forged\\x0d\\x1b[2J"), std::string::npos) << line;
}

} // namespace
} // namespace buzz
