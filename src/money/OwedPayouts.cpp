/*
 * Keeps a list of promised payouts as JSON text under one preference key. No list is held in
 * memory: each operation reads it through All(), and Owe and Settle write the changed list back
 * through Store(), which saves at once. Reading drops entries that fail the checks, so the next
 * write removes them from the store as well. SettleAll strikes out a payout before paying it.
 */
#include "money/OwedPayouts.h"

#include "money/CurrencyData.h"
#include "money/StoredRanges.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace buzz {

namespace {

using nlohmann::ordered_json;

// An empty amount passes, since it means that the payer decides.
bool IsAmount(const std::string& amount) {
    return amount.size() <= CurrencyData::MaxDigits &&
           std::all_of(amount.begin(), amount.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The upper limit matters where long is narrower than long long: the cast in Read() would
// otherwise change the id.
bool IsId(const ordered_json& id) {
    return id.is_number_integer() && id.get<long long>() >= 1 &&
           id.get<long long>() <= std::numeric_limits<long>::max();
}

bool IsTimes(const ordered_json& times) {
    return times.is_number_integer() && times.get<long long>() >= 0 &&
           times.get<long long>() <= OwedPayouts::MaxTimes;
}

/// The entry as written by Store(), or nothing when it is not one.
std::optional<OwedPayout> Read(const ordered_json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto id = entry.find("id");
    const auto kind = entry.find("kind");
    const auto amount = entry.find("amount");
    const auto times = entry.find("times");
    if (id == entry.end() || kind == entry.end() || amount == entry.end() || times == entry.end())
        return std::nullopt;
    // Each type is checked before its value is read, because get_ref throws on a value of another
    // type.
    if (!IsId(*id) || !kind->is_string() || kind->get_ref<const std::string&>().empty() ||
        !amount->is_string() || !IsAmount(amount->get_ref<const std::string&>()) || !IsTimes(*times))
        return std::nullopt;
    return OwedPayout{static_cast<long>(id->get<long long>()), kind->get<std::string>(),
                      amount->get<std::string>(), times->get<int>()};
}

void Warn(const std::string& what) {
    Log::Warning("Stored " + std::string(OwedPayouts::Key) + ": " + what);
}

} // namespace

OwedPayouts::OwedPayouts(PreferenceStore& store) : store_(&store) {}

OwedPayouts OwedPayouts::Instance() {
    return OwedPayouts(Application::Current()->Preferences());
}

std::vector<OwedPayout> OwedPayouts::All() const {
    std::vector<OwedPayout> payouts;
    if (!store_->HasKey(Key)) return payouts;
    // The last argument turns parse exceptions off; broken text gives a discarded value, which is
    // no array and ends up in the warning below.
    const ordered_json list = ordered_json::parse(StoredRanges::GetText(*store_, Key, ""), nullptr, false);
    if (!list.is_array()) {
        Warn("not a list of payouts; nothing is owed");
        return payouts;
    }
    for (const ordered_json& entry : list) {
        std::optional<OwedPayout> payout = Read(entry);
        // Of two entries with the same id the first stays. Ids have to be unique because Settle
        // removes by id alone.
        const bool seen = payout && std::any_of(payouts.begin(), payouts.end(),
                                                [&](const OwedPayout& p) { return p.id == payout->id; });
        if (!payout || seen) {
            Warn("left out an entry the game does not write: " + entry.dump());
            continue;
        }
        payouts.push_back(std::move(*payout));
    }
    return payouts;
}

std::vector<OwedPayout> OwedPayouts::Of(std::string_view kind) const {
    std::vector<OwedPayout> payouts = All();
    std::erase_if(payouts, [&](const OwedPayout& payout) { return payout.kind != kind; });
    return payouts;
}

OwedPayout OwedPayouts::Owe(std::string_view kind, std::string_view amount, int times) {
    std::vector<OwedPayout> payouts = All();
    // One above the largest id still owed: with 2 and 5 owed the new one is 6, with nothing owed
    // it is 1. An id can therefore come back once its payout is settled, and should not be kept
    // beyond that.
    long id = 1;
    for (const OwedPayout& payout : payouts)
        id = std::max(id, payout.id + 1);
    payouts.push_back(OwedPayout{id, std::string(kind), std::string(amount), std::clamp(times, 0, MaxTimes)});
    Store(payouts);
    // Taken from the list, so the caller sees `times` after clamping: 1500 comes back as 1000.
    return payouts.back();
}

bool OwedPayouts::Settle(long id) {
    std::vector<OwedPayout> payouts = All();
    // An id that is not owed leaves the store untouched, so a second call for the same payout
    // gives false.
    if (std::erase_if(payouts, [&](const OwedPayout& payout) { return payout.id == id; }) == 0) return false;
    Store(payouts);
    return true;
}

void OwedPayouts::SettleAll(std::string_view kind, const std::function<void(const OwedPayout&)>& pay) {
    // Of() gives a separate list, so the loop is not disturbed when Settle rewrites the store or
    // `pay` owes something new; a payout added that way waits for a later call. The test skips one
    // that an earlier `pay` has settled itself.
    for (const OwedPayout& payout : Of(kind))
        if (Settle(payout.id)) pay(payout);
}

ordered_json OwedPayouts::Describe() const {
    ordered_json list = ordered_json::array();
    // The id is left out; it serves only to find the entry again.
    for (const OwedPayout& payout : All())
        list.push_back({{"kind", payout.kind}, {"amount", payout.amount}, {"times", payout.times}});
    return list;
}

// With nothing owed the key is gone, so the store holds what it held before any payout.
void OwedPayouts::Store(const std::vector<OwedPayout>& payouts) {
    if (payouts.empty()) {
        store_->DeleteKey(Key);
    } else {
        ordered_json list = ordered_json::array();
        for (const OwedPayout& payout : payouts)
            list.push_back({{"id", payout.id},
                            {"kind", payout.kind},
                            {"amount", payout.amount},
                            {"times", payout.times}});
        store_->SetString(Key, list.dump());
    }
    // Covers both branches, and also writes out whatever else was set in the store before.
    store_->Save();
}

} // namespace buzz
