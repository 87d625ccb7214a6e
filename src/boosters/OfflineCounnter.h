// The offline earnings' clock: the moment the game last knew it was running, stored per
// mode, and the seconds since it, read from the device clock (so the sim's clock and a
// test clock move it). Unlike the booster clock it saves the preference store at once.
#pragma once
#include "platform/Behaviour.h"
#include "platform/DateTime.h"

#include <string>
#include <string_view>

namespace buzz {

class OfflineCounnter : public Behaviour {
  public:
    /// The scene's clock; null while none is created.
    static OfflineCounnter* instance;
    /// The local time of the last checkdate.
    DateTime currentdate;
    /// What the stored moment's key starts with; the mode number follows.
    static constexpr std::string_view KeyPrefix = "offlinelastsavedate1";
    /// Key of the stored moment: "offlinelastsavedate1" followed by the mode number.
    std::string savelocation;

    /// Seconds from the stored moment to now; negative when the device clock was set back.
    float checkdate();
    /// Stores now under savelocation and saves the preference store.
    void savedate();
    /// Stores the moment `seconds` before now: an absence not yet paid for stays on the
    /// clock while the game runs, so the next start still finds it.
    void savedateBefore(double seconds);
    /// Whether a readable moment is stored (an absent one would read as the year 1).
    bool HasMoment() const;

  protected:
    void OnCreate() override;
    void OnRemove() override;
};

} // namespace buzz
