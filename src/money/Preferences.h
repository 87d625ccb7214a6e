// The stored progress that is not money: levels, bee counts, experience, the mode to
// open and a few first-time flags, most of them once per mode (key + mode index). An
// object holds a snapshot of the store; every setter writes all sixteen values back.
#pragma once
#include <string_view>

namespace buzz {

class PreferenceStore;

class Preferences {
  public:
    /// Loads every value from `store` under the keys of the mode current now.
    explicit Preferences(PreferenceStore& store);

    /// An object holding the application's store as it is now, under the mode current now.
    /// The last one read is kept until the store changes, the mode changes or a scene loads.
    static Preferences Instance();

    int TimerMint() const { return _timermint; }
    int FirstTimeGameStart() const { return _firstTimeGameStart; }
    int BoosterIndex() const { return _boostersaveindex; }
    int BeeCount() const { return _beeCount; }
    int EarningLevel() const { return _earningLevel; }
    float SpeedLevel() const { return _speedLevel; }
    int PlantLevel() const { return _plantLevel; }
    int FlowerLevel() const { return _flowerLevel; }
    int PerHeadEarn() const { return _perHeadEarn; }
    int ExpPoint() const { return _ExpPoint; }
    int ExpLevel() const { return _ExpLevel; }
    int TotalBeeCount() const { return _totalBeeCount; }
    float TotalSpeedLevel() const { return _totalSpeedLevel; }
    int FirstTimeModeValueSave() const { return _firsttimeModeValueSave; }
    int UnlockModeCheck() const { return _unlockMode; }
    int ModeSave() const { return _modeSave; }

    // Each setter assigns its value and then saves all sixteen.
    void SetTimerMint(int value);
    void SetFirstTimeGameStart(int value);
    void SetBoosterIndex(int value);
    void SetBeeCount(int value);
    void SetEarningLevel(int value);
    void SetSpeedLevel(float value);
    void SetPlantLevel(int value);
    void SetFlowerLevel(int value);
    void SetPerHeadEarn(int value);
    void SetExpPoint(int value);
    void SetExpLevel(int value);
    void SetTotalBeeCount(int value);
    void SetTotalSpeedLevel(float value);
    void SetFirstTimeModeValueSave(int value);
    void SetUnlockModeCheck(int value);
    void SetModeSave(int value);

    /// Reads all sixteen values, missing keys giving their defaults and values outside
    /// what the game writes clamped (see StoredRanges).
    void Load();
    /// Writes all sixteen values under the keys of the mode current now, then saves the store.
    void Save();
    /// Deletes every key of the store (other owners' too), saves it, then loads the defaults.
    void Reset();

  private:
    struct Entry;
    /// The sixteen values in load and save order.
    static const Entry entries_[16];
    template <class T> void Set(T Preferences::*field, T value);

    PreferenceStore* store_;
    /// Remaining minutes of the store speed booster. Default -1 (none).
    int _timermint = -1;
    /// 1 once the mode's apiary has been set up. Default 0.
    int _firstTimeGameStart = 0;
    /// Running store booster. Default -1 (none).
    int _boostersaveindex = -1;
    /// Bees hired in this mode. Default 1.
    int _beeCount = 1;
    /// Earning upgrade level. Default 1.
    int _earningLevel = 1;
    /// Bees' speed factor. Default 1.
    float _speedLevel = 1.0f;
    /// Plants planted. Default 2.
    int _plantLevel = 2;
    /// Flowers added. Default 0.
    int _flowerLevel = 0;
    /// Money per honey delivery. Default 500.
    int _perHeadEarn = 500;
    /// Experience toward the next level (all modes). Default 0.
    int _ExpPoint = 0;
    /// Experience level (all modes). Default 1.
    int _ExpLevel = 1;
    /// Bees hired in all modes. Default 1.
    int _totalBeeCount = 1;
    /// Sum of all speed upgrades bought. Default 1.
    float _totalSpeedLevel = 1.0f;
    /// 1 once the mode's starting prices are set. Default 0.
    int _firsttimeModeValueSave = 0;
    /// The current mode's unlock flag. Default 0.
    int _unlockMode = 0;
    /// Mode opened at the next start (all modes). Default 0.
    int _modeSave = 0;
};

} // namespace buzz
