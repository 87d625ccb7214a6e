// A data folder kept in the browser's local storage, one key per file under a prefix.
// Earlier builds kept the preference store here; this one only moves it out (the save
// folder commits preferences and save together). A full or unavailable storage refuses
// the write and keeps the value it had.
#pragma once
#include "platform/DataFolder.h"

namespace buzz {

class LocalStorageFolder final : public DataFolder {
  public:
    explicit LocalStorageFolder(std::string prefix) : prefix_(std::move(prefix)) {}

    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view content) override;
    bool Remove(std::string_view name) override;
    std::string PathOf(std::string_view name) const override;

  private:
    std::string prefix_;
};

} // namespace buzz
