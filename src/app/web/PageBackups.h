// Backup codes on the page: an export shows the code in a sheet over the game, selected
// for copying, with a download of it as a file; an import opens the sheet with a paste
// field and a file picker, whose Import hands the code to the game's backup window.
#pragma once
#include "platform/BackupExchange.h"

namespace buzz {

class PageBackups final : public BackupExchange {
  public:
    bool Export(std::string_view code, std::string& place) override;
    std::optional<std::string> Import(std::string& note) override;
};

} // namespace buzz
