// Opens a web address in the device's browser. Only http and https addresses pass;
// anything else (other schemes, spaces, control characters) is refused with a warning,
// so a stored or configured text can never start a program or reach a local file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    /// True when the address was handed to the browser.
    bool Open(std::string_view url);
    /// An http or https address with a host and no blank or control character.
    static bool IsWebAddress(std::string_view url);

  protected:
    /// Hands a checked address to the platform.
    virtual bool Launch(const std::string& url) = 0;
};

class RecordingUrlOpener final : public UrlOpener {
  public:
    const std::vector<std::string>& Opened() const { return opened_; }

  protected:
    bool Launch(const std::string& url) override;

  private:
    std::vector<std::string> opened_;
};

} // namespace buzz
