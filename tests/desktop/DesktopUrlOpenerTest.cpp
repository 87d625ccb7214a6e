/*
 * Runs the URL opener against a small shell script and checks which addresses reach it. The script
 * appends its argument to a file in a temporary directory, and the test compares that file with
 * the accepted addresses; refused ones are counted by their warnings. Openers run on their own, so
 * the file is polled and both sides are sorted before they are compared.
 */
#include "app/desktop/DesktopUrlOpener.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace buzz {
namespace {

namespace fs = std::filesystem;

/// A stand-in for xdg-open that writes the argument it got as one line of a file.
class FakeOpener {
  public:
    FakeOpener() : dir_(fs::temp_directory_path() / ("buzz-opener-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        std::ofstream script(Program());
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << Log().string() << "'\n";
        // The script must be complete and closed before it is run, since Linux refuses to execute
        // a file that is still open for writing.
        script.close();
        fs::permissions(Program(), fs::perms::owner_all);
    }
    ~FakeOpener() { fs::remove_all(dir_); }

    fs::path Program() const { return dir_ / "opener"; }
    fs::path Log() const { return dir_ / "opened.txt"; }
    fs::path Dir() const { return dir_; }

    /// The lines written once `count` openers have run (they run on their own).
    std::vector<std::string> WaitForLines(size_t count) const {
        std::vector<std::string> lines;
        // Waits about 5 seconds at most, 500 tries of 10 ms, and reads the whole file afresh each
        // time. After that it returns what it has, so a missing line shows up in the caller's
        // comparison.
        for (int attempt = 0; attempt < 500 && lines.size() < count; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            lines.clear();
            std::ifstream in(Log());
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

  private:
    fs::path dir_;
};

TEST(DesktopUrlOpenerTest, HandsOnlyWebAddressesToTheOpenerAsOneUnreadArgument) {
    FakeOpener fake;
    DesktopUrlOpener opener(fake.Program().string());
    LogCapture capture;
    // A shell that read this would create the file "pwned"; ${IFS} gives it a space without one
    // standing in the address.
    const std::string injected =
        "https://example.org/?q=$(touch${IFS}" + (fake.Dir() / "pwned").string() + ");x'\"`id`";
    std::vector<std::string> accepted{"https://example.org/store/apps/details?id=com.buzz",
                                      "http://example.org", "HTTPS://a.b", injected};
    const std::vector<std::string> refused{
        "file:///etc/passwd", "javascript:alert(1)", "https://", "https:// x",    "example.org",
        "https://a.b/\n",     "ftp://a.b",           "-h",       "https:///path", "xdg-open https://a.b"};
    for (const std::string& url : refused)
        EXPECT_FALSE(opener.Open(url)) << url;
    // Counted before the accepted addresses are opened, so the warnings belong to the refused ones
    // alone, one each.
    EXPECT_EQ(capture.Count(LogLevel::Warning), static_cast<int>(refused.size()));
    for (const std::string& url : accepted)
        EXPECT_TRUE(opener.Open(url)) << url;
    std::sort(accepted.begin(), accepted.end());
    EXPECT_EQ(fake.WaitForLines(accepted.size()), accepted);
    // No shell read the address.
    EXPECT_FALSE(fs::exists(fake.Dir() / "pwned"));
}

// The failure to start the program has to come back from Open itself, not only from the process it
// launches.
TEST(DesktopUrlOpenerTest, AMissingOpenerFailsWithAWarning) {
    DesktopUrlOpener opener("/nonexistent/buzz-opener");
    LogCapture capture;
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

} // namespace
} // namespace buzz
