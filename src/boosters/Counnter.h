// The store speed booster's clock: a moment stored per mode and the seconds since it,
// read from the device clock (so the sim's clock and a test clock move it).
#pragma once
#include "platform/Behaviour.h"
#include "platform/DateTime.h"

#include <string>
#include <string_view>

namespace buzz {

class Counnter : public Behaviour {
  public:
    /// The scene's clock; null while none is created.
    static Counnter* instance;
    /// The local time of the last checkdate.
    DateTime currentdate;
    /// What the stored moment's key starts with; the mode number follows.
    static constexpr std::string_view KeyPrefix = "lastsavedate1";
    /// Key of the stored moment: "lastsavedate1" followed by the mode number.
    std::string savelocation;

    /// Seconds from the stored moment to now; negative when the device clock was set back.
    float checkdate();
    /// Stores now under savelocation.
    void savedate();

  protected:
    void OnCreate() override;
    void OnRemove() override;
};

} // namespace buzz
