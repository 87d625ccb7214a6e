// The game's data folder on the page: every call goes to the committing folder inside,
// and the save problem it reports includes the browser store's, so a store that refuses
// the commits (full, or taken away) shows the same "Progress can't be saved" notice as a
// failing disk does.
#pragma once
#include "platform/DataFolder.h"

#include <functional>
#include <memory>

namespace buzz {

class StoreProblemFolder final : public DataFolder {
  public:
    using StoreProblem = std::function<std::optional<std::string>()>;
    StoreProblemFolder(std::shared_ptr<DataFolder> inner, StoreProblem storeProblem)
        : inner_(std::move(inner)), storeProblem_(std::move(storeProblem)) {}

    bool Exists(std::string_view name) const override { return inner_->Exists(name); }
    std::optional<std::string> Read(std::string_view name) const override { return inner_->Read(name); }
    FileRead Fetch(std::string_view name) const override { return inner_->Fetch(name); }
    bool Write(std::string_view name, std::string_view content) override {
        return inner_->Write(name, content);
    }
    bool Remove(std::string_view name) override { return inner_->Remove(name); }
    std::string PathOf(std::string_view name) const override { return inner_->PathOf(name); }
    bool WriteSynced(std::string_view name, std::string_view content, std::string& reason) override {
        return inner_->WriteSynced(name, content, reason);
    }
    bool Rename(std::string_view from, std::string_view to, std::string& reason) override {
        return inner_->Rename(from, to, reason);
    }
    bool SyncFolder(std::string& reason) override { return inner_->SyncFolder(reason); }
    void Commit() override { inner_->Commit(); }
    void Flush() override { inner_->Flush(); }
    /// The folder's own problem first: it is nearer the game.
    std::optional<std::string> SaveProblem() const override {
        if (std::optional<std::string> own = inner_->SaveProblem()) return own;
        return storeProblem_ ? storeProblem_() : std::nullopt;
    }

  private:
    std::shared_ptr<DataFolder> inner_;
    StoreProblem storeProblem_;
};

} // namespace buzz
