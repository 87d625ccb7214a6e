// Opens a checked web address with the desktop's opener (xdg-open), started directly with
// the address as its one argument: no shell ever reads the address. The opener runs on
// its own, so the game neither waits for the browser nor leaves a finished child behind.
#pragma once
#include "platform/UrlOpener.h"

#include <string>

namespace buzz {

class DesktopUrlOpener final : public UrlOpener {
  public:
    /// `program` is looked up on PATH.
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  protected:
    /// True when the opener started.
    bool Launch(const std::string& url) override;

  private:
    std::string program_;
};

} // namespace buzz
