// Opens checked web addresses in a new browser tab that gets no handle back to the game
// (noopener, noreferrer).
#pragma once
#include "platform/UrlOpener.h"

namespace buzz {

class WebUrlOpener final : public UrlOpener {
  protected:
    bool Launch(const std::string& url) override;
};

} // namespace buzz
