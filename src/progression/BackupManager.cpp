/*
 * Runs the backup window for both directions. Export encodes the current progress and reports
 * where it went. Import decodes a code and holds its contents as pending while the window asks;
 * Confirm hands them to a restart, which writes them, and Close drops them. Progress is not
 * touched before that restart.
 */
#include "progression/BackupManager.h"

#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/BackupExchange.h"
#include "platform/Log.h"
#include "platform/StaticReset.h"
#include "platform/TextLabel.h"
#include "progression/BackupRestore.h"
#include "progression/BackupSummary.h"

#include <algorithm>

namespace buzz {

BackupManager* BackupManager::Instance = nullptr;

namespace {

const StaticReset resetInstance{[] { BackupManager::Instance = nullptr; }};

/// Characters a line of the window holds at its text size.
constexpr size_t LineLength = 30;

// Lines of at most LineLength characters, broken at spaces; a longer word (a path) is
// broken after a slash where it has one.
std::string Wrapped(std::string_view text) {
    // `line` is the line being filled and `out` holds the finished ones. Repeated spaces give
    // empty words, which the inner loop passes over.
    std::string out, line;
    const auto endLine = [&] {
        if (line.empty()) return;
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(' ', at);
        std::string_view word =
            text.substr(at, space == std::string_view::npos ? text.size() - at : space - at);
        at = space == std::string_view::npos ? text.size() : space + 1;
        while (!word.empty()) {
            // One character is kept for the joining space: a line of 10 leaves room for 19. The
            // min stops the unsigned subtraction from wrapping round when the line already holds
            // 30.
            const size_t room =
                line.empty() ? LineLength : LineLength - std::min(LineLength, line.size() + 1);
            if (word.size() <= room) {
                if (!line.empty()) line += ' ';
                line += word;
                word = {};
            } else if (!line.empty()) {
                // The word is kept and tried again on the empty line.
                endLine();
            } else {
                // A slash stays at the end of its line: one at index 25 cuts after 26 characters.
                // A slash at index 0 is ignored, as it would leave a line of "/" alone.
                const size_t slash = word.substr(0, LineLength).rfind('/');
                const size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1 : LineLength;
                line = word.substr(0, cut);
                word.remove_prefix(cut);
                endLine();
            }
        }
    }
    endLine();
    return out;
}

} // namespace

void BackupManager::OnCreate() {
    Instance = this;
}

void BackupManager::OnRemove() {
    // A manager created before this one is removed has already taken the place and must keep it.
    if (Instance == this) Instance = nullptr;
}

void BackupManager::Show(std::string message, bool asking) {
    BUZZ_ASSERT(Panel && MessageText && YesButton && NoButton && OkButton,
                "the builder wired the backup window");
    // The status gets the message without the window's line breaks.
    Application::Current()->Backups().status.message = message;
    if (MessageText) MessageText->text = Wrapped(message);
    if (YesButton) YesButton->SetActive(asking);
    if (NoButton) NoButton->SetActive(asking);
    if (OkButton) OkButton->SetActive(!asking);
    if (Panel) Panel->SetActive(true);
}

void BackupManager::ExportProgress() {
    Application& app = *Application::Current();
    const std::optional<BackupContents> contents = BackupRestore::Current(app.Data(), app.Preferences());
    if (!contents) {
        Show("The progress could not be read, so there is nothing to export.", false);
        return;
    }
    std::string place;
    // `place` has two uses: where the code went on success, the message to show on failure.
    if (!app.Backups().Export(BackupCode::Encode(*contents), place)) {
        Show(place, false);
        return;
    }
    app.Backups().status.lastExport = place;
    // The earlier code lies beside the export: its file name says where.
    const std::string& kept = app.Backups().status.keptEarlier;
    // Only the part after the last slash or backslash is named; without one, npos + 1 is 0 and the
    // whole text stays.
    const std::string keptNote = kept.empty() ? ""
                                              : " The code that was there is now in " +
                                                    kept.substr(kept.find_last_of("/\\") + 1) + ".";
    Show("Progress exported to " + place + "." + keptNote, false);
}

void BackupManager::ImportProgress() {
    std::string note;
    // `note` names the code's origin when there is one, and otherwise is the message shown.
    if (std::optional<std::string> code = Application::Current()->Backups().Import(note)) {
        Offer(*code, std::move(note));
        return;
    }
    pending_.reset();
    Show(std::move(note), false);
}

void BackupManager::Offer(std::string_view code, std::string from) {
    BackupCode::Reading reading = BackupCode::Decode(code);
    if (!reading.contents) {
        pending_.reset();
        // The log gets the origin and the reason, not the code itself.
        Log::Info("Backup from " + from + " refused: " + std::string(BackupCode::Message(reading.refusal)));
        Show(std::string(BackupCode::Message(reading.refusal)) + " Nothing was changed.", false);
        return;
    }
    pending_ = std::move(reading.contents);
    pendingFrom_ = std::move(from);
    Show("Replace your progress with " +
             BackupSummaries::Describe(BackupSummaries::Of(*pending_), ModeNames) + ", from " + pendingFrom_ +
             "? The game restarts.",
         true);
}

void BackupManager::Confirm() {
    // Without an offer there is nothing to confirm, so a second press does nothing.
    if (!pending_) return;
    Application& app = *Application::Current();
    // The restart callback holds shared owners and its own contents, not `this`, so it does not
    // depend on this manager still existing when it runs.
    const std::shared_ptr<DataFolder> data = app.SharedData();
    const std::shared_ptr<PreferenceStore> preferences = app.SharedPreferences();
    const std::shared_ptr<DeviceClock> clock = app.SharedClock();
    const std::shared_ptr<BackupExchange> backups = app.SharedBackups();
    backups->status.lastImport = pendingFrom_;
    backups->status.message = "Importing progress.";
    app.RequestRestart([data, preferences, clock, backups, contents = std::move(*pending_)] {
        std::string problem;
        if (BackupRestore::Restore(*data, *preferences, contents, clock->Now(), problem)) {
            backups->status.message = "Progress imported.";
            return;
        }
        Log::Warning("The imported progress is not on the disk yet: " + problem);
        backups->status.message = "Progress imported, but not saved yet: " + problem;
    });
    // Moving the contents out leaves the optional engaged, so it must be reset; otherwise another
    // press would pass the check above with moved-from texts.
    pending_.reset();
    if (Panel) Panel->SetActive(false);
}

void BackupManager::Close() {
    pending_.reset();
    if (Panel) Panel->SetActive(false);
}

} // namespace buzz
