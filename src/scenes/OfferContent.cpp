/*
 * Reads the offers text, a JSON record, into an OfferContent whose defaults stand wherever the
 * text is wrong. Load fetches the text, Parse checks that it is an object, and ReadSections passes
 * each section to its own function through a SectionReader. The readers share one list of
 * problems, so a single pass gathers the faults of the whole text and none stops the reading. Load
 * writes them to the log.
 */
#include "scenes/OfferContent.h"

#include "platform/Log.h"
#include "platform/TextResources.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace buzz {

namespace {

using nlohmann::json;

// Reads one section's entries, noting each problem with its key path; a wrong entry
// leaves the value it would have filled alone.
class SectionReader {
  public:
    // Keeps references to the section and the problem list, so both must outlive the reader. The
    // path is its own copy, such as "powerUps.buttons[2]".
    SectionReader(const json& section, std::string path, std::vector<std::string>& problems)
        : section_(section), path_(std::move(path)), problems_(problems) {}

    /// Notes every key of the section that is not among `known`.
    void OnlyKeys(std::initializer_list<std::string_view> known) {
        // Only notes the stray key; the known keys beside it are still read.
        for (const auto& [key, value] : section_.items())
            if (std::find(known.begin(), known.end(), key) == known.end()) Problem(key, "unknown key");
    }
    /// A whole amount of money of at least 1: digits without leading zeros.
    void Money(std::string_view key, std::string& out) {
        const json* value = Entry(key);
        if (!value) return;
        // A value that is no text becomes an empty one, so the check below refuses it with the
        // same message.
        const std::string text = value->is_string() ? value->get<std::string>() : std::string();
        const bool digits =
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        // The empty case needs its own test, since all_of holds for an empty text, and it also
        // keeps text[0] off an empty one. "500" passes; "0", "0500", "5.0" and "-5" are refused.
        if (text.empty() || !digits || text[0] == '0')
            return Problem(key, "needs a money text of digits without leading zeros, at least \"1\"");
        out = text;
    }
    void Count(std::string_view key, int min, int max, int& out) {
        const json* value = Entry(key);
        if (!value) return;
        // Both bounds are allowed. The range is checked as long long before the value is narrowed
        // to int, so 5000000000 is refused rather than cut down. 5.0 is refused too, as JSON reads
        // it as a floating number.
        if (!value->is_number_integer() || value->get<long long>() < min || value->get<long long>() > max)
            return Problem(key,
                           "needs a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        out = value->get<int>();
    }
    /// One of the texts in `choices`.
    void Choice(std::string_view key, std::initializer_list<std::string_view> choices, std::string& out) {
        const json* value = Entry(key);
        if (!value) return;
        const std::string text = value->is_string() ? value->get<std::string>() : std::string();
        // The match is exact, capitals included: "X2" is not "x2".
        if (std::find(choices.begin(), choices.end(), text) == choices.end()) {
            std::string names;
            // Lists the choices quoted and parted by commas, as in "x2", "x3".
            for (std::string_view choice : choices)
                names += (names.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
            return Problem(key, "needs one of " + names);
        }
        out = text;
    }
    /// A text of 1 to `maxLength` characters.
    void Text(std::string_view key, std::size_t maxLength, std::string& out) {
        const json* value = Entry(key);
        if (!value) return;
        const std::string text = value->is_string() ? value->get<std::string>() : std::string();
        if (text.empty() || text.size() > maxLength)
            return Problem(key, "needs a text of 1 to " + std::to_string(maxLength) + " characters");
        out = text;
    }
    // Asks without noting a problem, which Entry would do for an absent key; this is how a key can
    // be optional.
    bool Has(std::string_view key) const { return section_.contains(key); }
    /// Notes a problem of the section as a whole, under `key`.
    void Problem(std::string_view key, const std::string& what) {
        problems_.push_back(path_ + "." + std::string(key) + ": " + what);
    }
    /// An array of `min` to `max` objects, each read by `read` under its own path "key[i]".
    template <class T, class Read>
    void List(std::string_view key, std::size_t min, std::size_t max, std::vector<T>& out, Read read) {
        const json* value = Entry(key);
        if (!value) return;
        if (!value->is_array() || value->size() < min || value->size() > max)
            return Problem(key, "needs a list of " + std::to_string(min) + " to " + std::to_string(max) +
                                    " entries");
        // Entries are read into a fresh list, so `out` stays untouched until all of them have
        // passed.
        std::vector<T> entries(value->size());
        // Nested readers add to the same list of problems, so a changed length after the loop
        // shows that some entry, at whatever depth, was wrong.
        const std::size_t before = problems_.size();
        for (std::size_t i = 0; i < value->size(); ++i) {
            const std::string path = path_ + "." + std::string(key) + "[" + std::to_string(i) + "]";
            // The loop goes on after a wrong entry, so one reading reports them all.
            if ((*value)[i].is_object())
                read(SectionReader((*value)[i], path, problems_), entries[i]);
            else
                problems_.push_back(path + ": needs an object");
        }
        // A list with a wrong entry is kept whole as it was, so no entry is half read.
        if (problems_.size() == before) out = std::move(entries);
    }

  private:
    // Makes a key required: an absent one is noted here, and the caller gets null and leaves its
    // value alone. The pointer leads into the parsed record and holds only as long as that does.
    const json* Entry(std::string_view key) {
        const auto found = section_.find(key);
        if (found != section_.end()) return &*found;
        Problem(key, "missing");
        return nullptr;
    }

    const json& section_;
    std::string path_;
    std::vector<std::string>& problems_;
};

void ReadExtraBee(SectionReader in, OfferContent::ExtraBee& out) {
    in.OnlyKeys({"cashPrice"});
    in.Money("cashPrice", out.cashPrice);
}

// Keys stand or fall singly here: a wrong cashPrice keeps its default while a good cashMultiplier
// beside it is still taken.
void ReadLevelUp(SectionReader in, OfferContent::LevelUp& out) {
    in.OnlyKeys({"cashPrice", "cashMultiplier"});
    in.Money("cashPrice", out.cashPrice);
    in.Count("cashMultiplier", 1, 100, out.cashMultiplier);
}

void ReadOffline(SectionReader in, OfferContent::Offline& out) {
    in.OnlyKeys({"cashPrice", "cashMultiplier", "adMultiplier"});
    in.Money("cashPrice", out.cashPrice);
    in.Count("cashMultiplier", 1, 100, out.cashMultiplier);
    in.Count("adMultiplier", 1, 100, out.adMultiplier);
}

// The price is a JSON number here, unlike the money texts of the other offers. Minutes reach 1440,
// one day.
void ReadStorePack(SectionReader in, OfferContent::StorePack& out) {
    in.OnlyKeys({"minutes", "cashPrice"});
    in.Count("minutes", 1, 24 * 60, out.minutes);
    in.Count("cashPrice", 1, 1000000, out.cashPrice);
}

// As a list entry, one wrong pack keeps all the packs as they were.
void ReadStore(SectionReader in, OfferContent::Store& out) {
    in.OnlyKeys({"packs"});
    in.List("packs", 1, OfferContent::MaxStorePacks, out.packs, ReadStorePack);
}

// Zero is allowed for both times, and the upper bound of 86400 seconds is one day.
void ReadInterstitial(SectionReader in, OfferContent::Interstitial& out) {
    in.OnlyKeys({"notBeforeSeconds", "everySeconds"});
    in.Count("notBeforeSeconds", 0, 24 * 3600, out.notBeforeSeconds);
    in.Count("everySeconds", 0, 24 * 3600, out.everySeconds);
}

// Both upper bounds keep the numbers to two digits.
void ReadCoinBooster(SectionReader in, OfferContent::CoinBooster& out) {
    in.OnlyKeys({"seconds", "menuMinutes"});
    in.Count("seconds", 1, 59, out.seconds);
    in.Count("menuMinutes", 1, 99, out.menuMinutes);
}

void ReadPowerUp(SectionReader in, OfferContent::PowerUp& out) {
    in.OnlyKeys({"offer", "beeCount"});
    in.Choice("offer", {"x2", "x3", "speed", "honey"}, out.offer);
    in.Count("beeCount", 0, 1000, out.beeCount);
}

// The delay and the buttons are judged apart: a refused button list does not undo a good delay.
void ReadPowerUps(SectionReader in, OfferContent::PowerUps& out) {
    in.OnlyKeys({"delaySeconds", "buttons"});
    in.Count("delaySeconds", 1, 3600, out.delaySeconds);
    in.List("buttons", 1, OfferContent::MaxPowerUps, out.buttons, ReadPowerUp);
}

void ReadSpeedOffer(SectionReader in, OfferContent::SpeedOffer& out) {
    in.OnlyKeys({"factor", "minutes", "cashPrice"});
    in.Count("factor", 2, 10, out.factor);
    in.Count("minutes", 1, 24 * 60, out.minutes);
    in.Money("cashPrice", out.cashPrice);
}

void ReadSpeedBooster(SectionReader in, OfferContent::SpeedBooster& out) {
    in.OnlyKeys({"offers"});
    in.List("offers", 1, OfferContent::MaxSpeedOffers, out.offers, ReadSpeedOffer);
}

void ReadWheelSlot(SectionReader in, OfferContent::WheelSlot& out) {
    in.OnlyKeys({"kind", "name", "weight", "picture", "cashAmount", "label"});
    // Read first, because the checks below depend on the kind.
    in.Choice("kind", {"coins", "cash", "speed", "multiplier", "empty"}, out.kind);
    in.Text("name", 24, out.name);
    in.Count("weight", 1, 1000, out.weight);
    in.Choice("picture", {"Coin", "Cash", "Gem", "Speed", "Star", "Honey", "Cross"}, out.picture);
    // Only the kinds that use them carry a bound or a label.
    if (out.kind == "cash" || in.Has("cashAmount")) in.Count("cashAmount", 1, 1000000, out.cashAmount);
    const bool booster = out.kind == "speed" || out.kind == "multiplier";
    if (booster || in.Has("label")) in.Text("label", 16, out.label);
}

void ReadWheel(SectionReader in, OfferContent::Wheel& out) {
    in.OnlyKeys({"spinSeconds", "slots"});
    in.Count("spinSeconds", 1, 10, out.spinSeconds);
    const std::vector<std::string_view>& kinds = OfferContent::WheelKinds();
    // Works on a copy, since the order of the kinds can be checked only after List has filled it.
    // On a wrong order `out.slots` keeps its old entries, while a good spinSeconds has already
    // been taken.
    std::vector<OfferContent::WheelSlot> slots = out.slots;
    // The same number as both bounds asks for exactly one slot for each kind in WheelKinds, eight
    // in all.
    in.List("slots", kinds.size(), kinds.size(), slots, ReadWheelSlot);
    // Each place has a fixed kind: "cash" at slot 2, where "speed" belongs, drops the whole list.
    // If List refused the entries, the earlier slots are still in the copy and pass through the
    // same check. The message spells out the order, so it must change along with WheelKinds.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].kind != kinds[i])
            return in.Problem("slots",
                              "needs money at slots 0, 3 and 5, cash at 1 and 6, the speed boost at 2, "
                              "the coin multiplier at 4 and the empty slot at 7");
    out.slots = std::move(slots);
}

void ReadTimedReward(SectionReader in, OfferContent::TimedReward& out) {
    in.OnlyKeys({"unit", "amount", "everyMinutes"});
    in.Text("unit", 24, out.unit);
    in.Count("amount", 1, 1000000, out.amount);
    in.Count("everyMinutes", 1, 24 * 60, out.everyMinutes);
}

// Takes one to eight rewards.
void ReadTimedRewards(SectionReader in, OfferContent::TimedRewards& out) {
    in.OnlyKeys({"rewards"});
    in.List("rewards", 1, 8, out.rewards, ReadTimedReward);
}

// The file's sections, each read by its own function over its part of the record.
void ReadSections(const json& root, std::vector<std::string>& problems, OfferContent& offers) {
    struct Section {
        std::string_view name;
        std::function<void(SectionReader)> read;
    };
    // This table decides both which sections are known and which are required, so a new section
    // needs just one line here. The lambdas hold `offers` by reference and are used only within
    // this call.
    const Section sections[] = {
        {"extraBee", [&](SectionReader in) { ReadExtraBee(in, offers.extraBee); }},
        {"levelUp", [&](SectionReader in) { ReadLevelUp(in, offers.levelUp); }},
        {"offline", [&](SectionReader in) { ReadOffline(in, offers.offline); }},
        {"store", [&](SectionReader in) { ReadStore(in, offers.store); }},
        {"interstitial", [&](SectionReader in) { ReadInterstitial(in, offers.interstitial); }},
        {"coinBooster", [&](SectionReader in) { ReadCoinBooster(in, offers.coinBooster); }},
        {"powerUps", [&](SectionReader in) { ReadPowerUps(in, offers.powerUps); }},
        {"speedBooster", [&](SectionReader in) { ReadSpeedBooster(in, offers.speedBooster); }},
        {"wheel", [&](SectionReader in) { ReadWheel(in, offers.wheel); }},
        {"timedRewards", [&](SectionReader in) { ReadTimedRewards(in, offers.timedRewards); }},
    };
    // First pass, over the text's keys, finds sections that the table lacks. The second, over the
    // table, finds those the text lacks and reads the rest.
    for (const auto& entry : root.items()) {
        const std::string& key = entry.key();
        if (std::none_of(std::begin(sections), std::end(sections),
                         [&](const Section& s) { return s.name == key; }))
            problems.push_back(key + ": unknown key");
    }
    for (const Section& section : sections) {
        const std::string name(section.name);
        const auto found = root.find(name);
        if (found == root.end())
            problems.push_back(name + ": missing");
        else if (!found->is_object())
            problems.push_back(name + ": needs an object");
        else
            section.read(SectionReader(*found, name, problems));
    }
}

} // namespace

// Built at the first call and kept for the whole run, so callers may hold the reference. The
// position in the list is the slot's number on the wheel.
const std::vector<std::string_view>& OfferContent::WheelKinds() {
    static const std::vector<std::string_view> kinds{"coins",      "cash",  "speed", "coins",
                                                     "multiplier", "coins", "cash",  "empty"};
    return kinds;
}

// Returns a usable record whatever the text holds, and adds to `problems` without clearing it, so
// a caller that wants only this text's faults passes an empty list.
OfferContent OfferContent::Parse(std::string_view text, std::vector<std::string>& problems) {
    OfferContent offers;
    // The last argument turns exceptions off: a text that does not parse gives a discarded value,
    // which the next test catches. A valid text that is no object, such as a bare list, is refused
    // there too.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back("not a JSON object");
        return offers;
    }
    ReadSections(root, problems, offers);
    return offers;
}

// A missing text and a faulty one both end in warnings, not in a failure, so the caller gets no
// sign in the result that defaults were used.
OfferContent OfferContent::Load(const TextResources& texts) {
    const std::optional<std::string> text = texts.Load("offers");
    if (!text) {
        Log::Warning("The content file \"offers.json\" is missing: every offer keeps its default");
        return {};
    }
    std::vector<std::string> problems;
    OfferContent offers = Parse(*text, problems);
    for (const std::string& problem : problems)
        Log::Warning("offers.json: " + problem + "; the default stays");
    return offers;
}

} // namespace buzz
