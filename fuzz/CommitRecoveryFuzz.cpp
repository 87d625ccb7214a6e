// Arbitrary bytes as the data folder a kill can leave at any moment: the commit record and
// its temporary, the save and preference files, their temporaries and their previous
// contents (the pieces between NUL bytes, in that order; an empty piece is an absent file).
// Whatever the folder, recovery (with the game's check of the save and preference files)
// never crashes; the files it reports are what the folder then holds, and a second start
// finds the same generation and files and changes nothing.
#include "FuzzCheck.h"
#include "money/SaveLoad.h"
#include "money/SavedFiles.h"
#include "platform/CommitRecord.h"
#include "platform/CommitRecovery.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace {

using buzz::CommitRecord;
using buzz::fuzz::Check;

// A folder whose every file can be listed, so a test sees all that recovery changed.
class ListedFolder final : public buzz::DataFolder {
  public:
    using Files = std::map<std::string, std::string, std::less<>>;

    bool Exists(std::string_view name) const override { return files_.find(name) != files_.end(); }
    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = files_.find(name);
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }
    bool Write(std::string_view name, std::string_view content) override {
        files_.insert_or_assign(std::string(name), std::string(content));
        return true;
    }
    bool Remove(std::string_view name) override {
        const auto found = files_.find(name);
        if (found == files_.end()) return false;
        files_.erase(found);
        return true;
    }
    std::string PathOf(std::string_view name) const override { return std::string(name); }
    const Files& All() const { return files_; }

  private:
    Files files_;
};

std::array<std::string, 8> PieceNames() {
    const std::string save(buzz::SaveLoad::FileName);
    const std::string preferences(buzz::FilePreferenceStore::DefaultFileName);
    const std::string record(CommitRecord::FileName);
    return {record,
            save,
            preferences,
            CommitRecord::NextNameOf(save),
            CommitRecord::NextNameOf(preferences),
            CommitRecord::PreviousNameOf(save),
            CommitRecord::PreviousNameOf(preferences),
            CommitRecord::NextNameOf(record)};
}

void Fill(ListedFolder& folder, std::string_view bytes) {
    static const std::array<std::string, 8> names = PieceNames();
    for (const std::string& name : names) {
        const std::size_t end = bytes.find('\0');
        const std::string_view piece = bytes.substr(0, end);
        if (!piece.empty()) folder.Write(name, piece);
        if (end == std::string_view::npos) return;
        bytes.remove_prefix(end + 1);
    }
}

bool FolderHolds(const ListedFolder& folder, const buzz::FolderImage& files) {
    for (const auto& [name, content] : files) {
        if (folder.Read(name) != content) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static buzz::LogCapture quiet;
    quiet.Clear();

    ListedFolder folder;
    Fill(folder, std::string_view(reinterpret_cast<const char*>(data), size));
    const buzz::RecoveredCommit first = buzz::RecoverCommit(folder, buzz::SavedFiles::Usable);
    Check(FolderHolds(folder, first.files), "the files recovery reports are the folder's");

    const ListedFolder::Files recovered = folder.All();
    const buzz::RecoveredCommit second = buzz::RecoverCommit(folder, buzz::SavedFiles::Usable);
    Check(second.generation == first.generation, "a second start finds the same generation");
    Check(second.files == first.files, "a second start finds the same files");
    Check(folder.All() == recovered, "a second start changes nothing");
    return 0;
}
