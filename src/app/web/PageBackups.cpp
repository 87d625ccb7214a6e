#include "PageBackups.h"

#include "platform/Log.h"
#include "progression/BackupManager.h"

#include <emscripten.h>

#include <vector>

namespace buzz {

namespace {

// clang-format off
// The page's sheet (see shell.html): with a code to show, or empty for a paste.
EM_JS(void, js_backup_sheet, (const char* code, int size), {
    window.buzzBackup(code ? UTF8ToString(code, size) : null);
});

// Length of the code the sheet handed over plus its terminator.
EM_JS(int, js_backup_given_size, (), {
    return lengthBytesUTF8(Module.buzzBackupGiven || "") + 1;
});

EM_JS(void, js_backup_take_given, (char* buffer, int capacity), {
    stringToUTF8(Module.buzzBackupGiven || "", buffer, capacity);
    Module.buzzBackupGiven = "";
});
// clang-format on

} // namespace

bool PageBackups::Export(std::string_view code, std::string& place) {
    js_backup_sheet(code.data(), static_cast<int>(code.size()));
    place = "the page";
    return true;
}

std::optional<std::string> PageBackups::Import(std::string& note) {
    js_backup_sheet(nullptr, 0);
    note = "Paste your code or choose its file on the page, then tap Import there.";
    return std::nullopt;
}

} // namespace buzz

extern "C" {

// The sheet's Import: the code it was given goes to the game's backup window.
EMSCRIPTEN_KEEPALIVE void buzz_backup_given() {
    std::vector<char> buffer(static_cast<size_t>(buzz::js_backup_given_size()));
    buzz::js_backup_take_given(buffer.data(), static_cast<int>(buffer.size()));
    if (!buzz::BackupManager::Instance) {
        buzz::Log::Warning("A backup code came from the page while the game screen is not shown");
        return;
    }
    buzz::BackupManager::Instance->Offer(buffer.data(), "the page");
}
}
