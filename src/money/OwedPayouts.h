// Payouts promised at a tap and made later (the level-up reward after its effect, the
// extra bee's coins, ...). Each is written to the preference store at the tap, so it is
// saved together with the tap's other changes, and struck out when it is paid: when its
// delay ends, or at the next start of its payer when the game ended in between. Striking
// out tells whether it was still owed, so a payout is made exactly once.
#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class PreferenceStore;

struct OwedPayout {
    /// Tells the payouts apart while they are owed; the oldest has the smallest.
    long id = 0;
    /// Who pays it, one of the kind names below.
    std::string kind;
    /// Money string paid each time; empty where the payer decides the amount.
    std::string amount;
    /// How many times the amount is paid (0 pays nothing).
    int times = 1;
};

class OwedPayouts {
  public:
    /// The one preference key that holds every owed payout.
    static constexpr std::string_view Key = "OwedPayouts";
    static constexpr std::string_view LevelUp = "LevelUp";
    static constexpr std::string_view ExtraBee = "ExtraBee";
    static constexpr std::string_view Offline = "Offline";
    /// More repeats than any button offers; a stored entry beyond it is not ours.
    static constexpr int MaxTimes = 1000;

    explicit OwedPayouts(PreferenceStore& store);
    /// The payouts of the application's store.
    static OwedPayouts Instance();

    /// Records a payout (times kept from 0 to MaxTimes) and saves the store; gives it as recorded.
    OwedPayout Owe(std::string_view kind, std::string_view amount, int times);
    /// Strikes out payout `id` and saves; true when it was still owed, and the caller pays it now.
    bool Settle(long id);
    /// Strikes out each payout of `kind`, oldest first, and hands it to `pay` right after.
    void SettleAll(std::string_view kind, const std::function<void(const OwedPayout&)>& pay);

    /// Every owed payout, oldest first. Entries the game cannot have written are left out
    /// with a warning naming the key.
    std::vector<OwedPayout> All() const;
    std::vector<OwedPayout> Of(std::string_view kind) const;
    /// The owed payouts as the sim's state shows them: kind, amount and times of each.
    nlohmann::ordered_json Describe() const;

  private:
    void Store(const std::vector<OwedPayout>& payouts);

    PreferenceStore* store_;
};

} // namespace buzz
