// The offers file: the shipped one reads cleanly; a wrong or unknown entry is reported with
// its key path and keeps its default while every other entry still reads.
#include "scenes/OfferContent.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>

namespace buzz {

namespace {

// Every value differs from its default, so a defaulted entry shows.
const nlohmann::json Fixture = {
    {"extraBee", {{"cashPrice", "7"}}},
    {"levelUp", {{"cashPrice", "30"}, {"cashMultiplier", 4}}},
    {"offline", {{"cashPrice", "15"}, {"cashMultiplier", 4}, {"adMultiplier", 5}}},
    {"store", {{"packs", {{{"minutes", 5}, {"cashPrice", 2}}, {{"minutes", 90}, {"cashPrice", 25}}}}}},
    {"interstitial", {{"notBeforeSeconds", 60}, {"everySeconds", 30}}},
    {"coinBooster", {{"seconds", 12}, {"menuMinutes", 2}}},
    {"powerUps",
     {{"delaySeconds", 20},
      {"buttons", {{{"offer", "x3"}, {"beeCount", 4}}, {{"offer", "x2"}, {"beeCount", 0}}}}}},
    {"speedBooster", {{"offers", {{{"factor", 3}, {"minutes", 7}, {"cashPrice", "12"}}}}}},
    {"wheel",
     {{"spinSeconds", 3},
      {"slots",
       {{{"kind", "coins"}, {"name", "A"}, {"weight", 5}, {"picture", "Coin"}},
        {{"kind", "cash"}, {"name", "B"}, {"weight", 5}, {"picture", "Gem"}, {"cashAmount", 20}},
        {{"kind", "speed"}, {"name", "C"}, {"weight", 5}, {"picture", "Speed"}, {"label", "Fast"}},
        {{"kind", "coins"}, {"name", "D"}, {"weight", 5}, {"picture", "Coin"}},
        {{"kind", "multiplier"}, {"name", "E"}, {"weight", 5}, {"picture", "Star"}, {"label", "x2"}},
        {{"kind", "coins"}, {"name", "F"}, {"weight", 5}, {"picture", "Coin"}},
        {{"kind", "cash"}, {"name", "G"}, {"weight", 5}, {"picture", "Gem"}, {"cashAmount", 9}},
        {{"kind", "empty"}, {"name", "H"}, {"weight", 1}, {"picture", "Cross"}}}}}},
    {"timedRewards", {{"rewards", {{{"unit", "Gems"}, {"amount", 3}, {"everyMinutes", 2}}}}}}};

/// The fixture with one entry set to `value`, or removed when there is none.
nlohmann::json Broken(const char* pointer, const std::optional<nlohmann::json>& value) {
    // Works on a copy, so the shared fixture stays whole for the next case. Setting a value also
    // creates a key that is not there, which is how the unknown-key cases are made. Removal splits
    // the pointer: "/store/packs/0/cashPrice" erases "cashPrice" from the object at
    // "/store/packs/0", and "/offline" erases from the document's root. It erases by key, so it
    // suits members of objects; a list entry has to be erased by number instead.
    nlohmann::json broken = Fixture;
    const nlohmann::json::json_pointer at(pointer);
    if (value)
        broken[at] = *value;
    else
        broken[at.parent_pointer()].erase(at.back());
    return broken;
}

// Used as failure text, one problem to a line, so a failed count also tells what was reported. No
// problems give an empty text.
std::string Joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& problem : problems)
        out += problem + "\n";
    return out;
}

} // namespace

TEST(OfferContentTest, ShippedOffersReadCleanly) {
    std::vector<std::string> problems;
    const OfferContent offers =
        OfferContent::Parse(*DirectoryTextResources(BUZZ_CONTENT_DIR).Load("offers"), problems);
    // This is needed beside the values below: a refused entry keeps its default, and a default can
    // equal the shipped value, which would hide the refusal.
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_EQ(offers.extraBee.cashPrice, "10");
    EXPECT_EQ(offers.levelUp.cashPrice, "20");
    EXPECT_EQ(offers.levelUp.cashMultiplier, 3);
    EXPECT_EQ(offers.offline.cashPrice, "10");
    EXPECT_EQ(offers.offline.cashMultiplier, 2);
    EXPECT_EQ(offers.offline.adMultiplier, 3);
    // Stops the test here when the count is wrong, since reading packs[0] of an empty list would
    // be undefined.
    ASSERT_EQ(offers.store.packs.size(), 3u);
    EXPECT_EQ(offers.store.packs[0].minutes, 30);
    // A pack's price is a number, while the other cash prices here are texts. The parser holds to
    // the difference: it refuses a text for a pack and a number for a speed offer.
    EXPECT_EQ(offers.store.packs[0].cashPrice, 10);
    EXPECT_EQ(offers.interstitial.notBeforeSeconds, 300);
    EXPECT_EQ(offers.interstitial.everySeconds, 180);
    ASSERT_EQ(offers.speedBooster.offers.size(), 3u);
    EXPECT_EQ(offers.speedBooster.offers[0].factor, 2);
    EXPECT_EQ(offers.speedBooster.offers[0].minutes, 5);
    EXPECT_EQ(offers.speedBooster.offers[0].cashPrice, "10");
}

// A speed offer is a factor that speeds bees up, so a factor of 1 (or less) is no offer.
TEST(OfferContentTest, SpeedOffersAreReadAndABadOneKeepsTheDefaultList) {
    struct Case {
        const char* pointer;
        // No value means that the key is removed, as Broken does it.
        std::optional<nlohmann::json> value;
        // A part of the message, searched for in the reported problem, so the wording around it
        // may vary.
        const char* problem;
    };
    const Case cases[] = {
        {"/speedBooster/offers/0/factor", 1, "speedBooster.offers[0].factor: needs a whole number from 2"},
        {"/speedBooster/offers/0/cashPrice", 12, "speedBooster.offers[0].cashPrice: needs a money text"},
        {"/speedBooster/offers/0/minutes", std::nullopt, "speedBooster.offers[0].minutes: missing"},
    };
    std::vector<std::string> problems;
    // The unbroken fixture is read first. As it gives no problem, the single one expected for each
    // case below can only come from that case's change.
    const OfferContent good = OfferContent::Parse(Fixture.dump(), problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    ASSERT_EQ(good.speedBooster.offers.size(), 1u);
    EXPECT_EQ(good.speedBooster.offers[0].factor, 3);
    EXPECT_EQ(good.speedBooster.offers[0].minutes, 7);
    EXPECT_EQ(good.speedBooster.offers[0].cashPrice, "12");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        const nlohmann::json broken = Broken(c.pointer, c.value);
        // The list is shared by the whole loop and must hold only this case's problems when they
        // are counted.
        problems.clear();
        const OfferContent offers = OfferContent::Parse(broken.dump(), problems);
        // One wrong entry gives one report; falling back to the default list must not add others.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        // The fixture holds a single offer, so the length tells its list from the default one. A
        // wrong member drops the whole list, not just the offer it is in.
        EXPECT_EQ(offers.speedBooster.offers.size(), OfferContent().speedBooster.offers.size());
    }
}

// The game pays the wheel by slot number, so slots out of their order, a cash slot without
// its bound or a booster without its label keep the whole shipped wheel.
TEST(OfferContentTest, TheWheelsSlotsStandInThePaidOrderOrKeepTheirDefault) {
    const OfferContent defaults;
    struct Case {
        const char* pointer;
        std::optional<nlohmann::json> value; // nothing: the key is removed
        const char* problem;                 // "" for none
    };
    // The first case writes the value the fixture already has, so it checks that the unchanged
    // wheel reads cleanly. The next three use kinds that are valid in themselves but stand at the
    // wrong slot, and so share one message. The last removes an entry, leaving 7 slots where
    // exactly 8 are needed.
    const Case cases[] = {
        {"/wheel/spinSeconds", 3, ""},
        {"/wheel/slots/0/kind", "empty", "wheel.slots: needs money at slots 0, 3 and 5"},
        {"/wheel/slots/4/kind", "speed", "wheel.slots: needs money at slots 0, 3 and 5"},
        {"/wheel/slots/7/kind", "coins", "wheel.slots: needs money at slots 0, 3 and 5"},
        {"/wheel/slots/1/cashAmount", std::nullopt, "wheel.slots[1].cashAmount: missing"},
        {"/wheel/slots/2/label", std::nullopt, "wheel.slots[2].label: missing"},
        {"/wheel/slots/3/weight", 0, "wheel.slots[3].weight: needs a whole number from 1"},
        {"/wheel/slots/5/picture", "Bee", "wheel.slots[5].picture: needs one of"},
        {"/wheel/slots/6", std::nullopt, "wheel.slots: needs a list of 8 to 8 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json changed = Fixture;
        const nlohmann::json::json_pointer at(c.pointer);
        // There are three ways to change the fixture: set a value, drop a list entry or drop a
        // key. A list is erased by index, so the last part of "/wheel/slots/6" is turned from text
        // into the number 6; erasing it as a key would throw.
        if (c.value)
            changed[at] = *c.value;
        else if (changed[at.parent_pointer()].is_array())
            changed[at.parent_pointer()].erase(std::stoul(at.back()));
        else
            changed[at.parent_pointer()].erase(at.back());
        std::vector<std::string> problems;
        const OfferContent offers = OfferContent::Parse(changed.dump(), problems);
        // Eight slots are expected whether the fixture's wheel was read or the default kept, and
        // the slots indexed below rely on it.
        ASSERT_EQ(offers.wheel.slots.size(), 8u);
        // An empty text marks a case that must read cleanly; it is then checked against the
        // fixture's own values and left.
        if (*c.problem == '\0') {
            EXPECT_TRUE(problems.empty()) << Joined(problems);
            EXPECT_EQ(offers.wheel.slots[1].cashAmount, 20);
            EXPECT_EQ(offers.wheel.slots[4].label, "x2");
            EXPECT_EQ(offers.wheel.slots[7].weight, 1);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        // Slots 1 and 7 are compared even when another slot was broken. With a bad weight at slot
        // 3, slot 1 must still give up the fixture's bound of 20 for the default, which shows that
        // the wheel falls back as a whole and does not mix two lists.
        EXPECT_EQ(offers.wheel.slots[1].cashAmount, defaults.wheel.slots[1].cashAmount);
        EXPECT_EQ(offers.wheel.slots[7].weight, defaults.wheel.slots[7].weight);
        // Only the slot list falls back. The spin time beside it is still the fixture's 3.
        EXPECT_EQ(offers.wheel.spinSeconds, 3);
    }
}

// A wrong pack leaves the whole list at its default, so the store never sells half a pack;
// the interstitial's pacing is read beside it.
TEST(OfferContentTest, ABadStorePackOrPacingIsNamedAndKeepsItsDefault) {
    // The fixture has two packs, so comparing lengths tells which of the two lists was kept.
    const std::size_t defaultPacks = OfferContent().store.packs.size();
    struct Case {
        const char* pointer;
        std::optional<nlohmann::json> value; // nothing: the key is removed
        const char* problem;
    };
    // An unknown key inside a pack costs the whole list, but one beside the list, such as
    // "/store/discount", does not. The list of five numbers is wrong in its length and in its
    // entries, yet only the length is reported, so the count is checked before the entries are
    // read.
    const Case cases[] = {
        {"/store/packs/1/minutes", 0, "store.packs[1].minutes: needs a whole number from 1"},
        {"/store/packs/0/cashPrice", "10", "store.packs[0].cashPrice: needs a whole number"},
        {"/store/packs/0/cashPrice", std::nullopt, "store.packs[0].cashPrice: missing"},
        {"/store/packs/1/gift", 3, "store.packs[1].gift: unknown key"},
        {"/store/packs/1", 4, "store.packs[1]: needs an object"},
        {"/store/packs", nlohmann::json::array(), "store.packs: needs a list of 1 to 4"},
        {"/store/packs", nlohmann::json::array({1, 2, 3, 4, 5}), "store.packs: needs a list of 1 to 4"},
        {"/store/discount", 2, "store.discount: unknown key"},
        {"/interstitial/everySeconds", -1, "interstitial.everySeconds: needs a whole number from 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        const nlohmann::json broken = Broken(c.pointer, c.value);
        std::vector<std::string> problems;
        const OfferContent offers = OfferContent::Parse(broken.dump(), problems);
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        // A problem beside good packs is only noted.
        const bool listKept = !std::string_view(c.pointer).starts_with("/store/packs");
        // Only pointers that begin with "/store/packs" touch the list. For the others the
        // fixture's two packs must have been read.
        EXPECT_EQ(offers.store.packs.size(), listKept ? 2u : defaultPacks);
        // A fault in the store or the pacing leaves the other sections as the file gives them.
        EXPECT_EQ(offers.extraBee.cashPrice, "7");
    }
}

TEST(OfferContentTest, EachBadEntryIsNamedAndKeepsItsDefault) {
    const OfferContent defaults;
    struct Case {
        // The members after the problem text are the values expected once the file is read, so a
        // case states both what falls back and what must not.
        const char* pointer;
        std::optional<nlohmann::json> value; // nothing: the key is removed
        const char* problem;
        std::string extraBeePrice, levelUpPrice;
        int multiplier;
    };
    // The short names are the fixture's values and those ending in Default are the built-in ones,
    // so a row of the table shows at a glance which of its three entries fell back.
    const std::string bee = "7", level = "30", beeDefault = defaults.extraBee.cashPrice,
                      levelDefault = defaults.levelUp.cashPrice;
    const int times = 4, timesDefault = defaults.levelUp.cashMultiplier;
    // Money texts are whole numbers above zero without a leading zero, so "ten", "0", "030", an
    // empty text and a plain number 10 are all refused. A bad multiplier leaves the price beside
    // it at 30, while a levelUp that is no object costs both its entries and is still reported
    // once. Unknown keys and faults in other sections change none of the three values.
    const Case cases[] = {
        {"/prizes", nlohmann::json::object(), "prizes: unknown key", bee, level, times},
        {"/timedRewards/rewards/0/everyMinutes", 0,
         "timedRewards.rewards[0].everyMinutes: needs a whole number from 1", bee, level, times},
        {"/levelUp/bonus", 2, "levelUp.bonus: unknown key", bee, level, times},
        {"/extraBee/cashPrice", 10, "extraBee.cashPrice: needs a money text", beeDefault, level, times},
        {"/extraBee/cashPrice", "ten", "extraBee.cashPrice: needs a money text", beeDefault, level, times},
        {"/extraBee/cashPrice", "0", "extraBee.cashPrice: needs a money text", beeDefault, level, times},
        {"/levelUp/cashPrice", "030", "levelUp.cashPrice: needs a money text", bee, levelDefault, times},
        {"/levelUp/cashPrice", "", "levelUp.cashPrice: needs a money text", bee, levelDefault, times},
        {"/levelUp/cashMultiplier", 0, "levelUp.cashMultiplier: needs a whole number from 1", bee, level,
         timesDefault},
        {"/levelUp/cashMultiplier", 2.5, "levelUp.cashMultiplier: needs a whole number", bee, level,
         timesDefault},
        {"/levelUp/cashMultiplier", std::nullopt, "levelUp.cashMultiplier: missing", bee, level,
         timesDefault},
        {"/levelUp", 5, "levelUp: needs an object", bee, levelDefault, timesDefault},
        {"/offline/adMultiplier", 0, "offline.adMultiplier: needs a whole number from 1", bee, level, times},
        {"/offline", std::nullopt, "offline: missing", bee, level, times},
        {"/extraBee", std::nullopt, "extraBee: missing", beeDefault, level, times},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        const nlohmann::json broken = Broken(c.pointer, c.value);
        std::vector<std::string> problems;
        const OfferContent offers = OfferContent::Parse(broken.dump(), problems);
        // A missing section is one problem as well, not one for each entry it would have held.
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        // The three values are checked in all cases, so a fault that spreads from one section to
        // another is caught too.
        EXPECT_EQ(offers.extraBee.cashPrice, c.extraBeePrice);
        EXPECT_EQ(offers.levelUp.cashPrice, c.levelUpPrice);
        EXPECT_EQ(offers.levelUp.cashMultiplier, c.multiplier);
    }
}

TEST(OfferContentTest, BoostersAndPowerUpsReadAndABadEntryKeepsItsDefault) {
    {
        // The inner block keeps this reading's problems and offers apart from those of the loop
        // below. It shows that the fixture is clean before single entries are broken.
        std::vector<std::string> problems;
        const OfferContent offers = OfferContent::Parse(Fixture.dump(), problems);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
        EXPECT_EQ(offers.coinBooster.seconds, 12);
        EXPECT_EQ(offers.coinBooster.menuMinutes, 2);
        EXPECT_EQ(offers.powerUps.delaySeconds, 20);
        // The count comes before the entries, since indexing past the end of the list would be
        // undefined.
        ASSERT_EQ(offers.powerUps.buttons.size(), 2u);
        EXPECT_EQ(offers.powerUps.buttons[0].offer, "x3");
        EXPECT_EQ(offers.powerUps.buttons[0].beeCount, 4);
    }
    const OfferContent defaults;
    struct Case {
        const char* pointer;
        // A plain value is enough here, as no case removes a key; the loop therefore writes it
        // straight into a copy of the fixture.
        nlohmann::json value;
        const char* problem;
        // The expected coin booster time: 12 when the fixture's value was read, else the default.
        int seconds;
        std::string firstOffer;
    };
    const std::string defaultOffer = defaults.powerUps.buttons[0].offer;
    // The booster's seconds run from 1 to 59, so 0 and 60 try both edges from outside. Breaking
    // the second button's offer is expected to change the first button too, because a bad button
    // drops the whole list. The two sections do not affect each other: a bad time leaves "x3" in
    // place, and a bad button leaves the 12 seconds.
    const Case cases[] = {
        {"/coinBooster/seconds", 0, "coinBooster.seconds: needs a whole number from 1",
         defaults.coinBooster.seconds, "x3"},
        {"/coinBooster/seconds", 60, "coinBooster.seconds: needs a whole number from 1 to 59",
         defaults.coinBooster.seconds, "x3"},
        {"/powerUps/buttons/1/offer", "x9",
         "powerUps.buttons[1].offer: needs one of \"x2\", \"x3\", \"speed\", \"honey\"", 12, defaultOffer},
        {"/powerUps/buttons/0/beeCount", -1, "powerUps.buttons[0].beeCount: needs a whole number", 12,
         defaultOffer},
        {"/powerUps/buttons", nlohmann::json::array(), "powerUps.buttons: needs a list of 1 to 4", 12,
         defaultOffer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json broken = Fixture;
        broken[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::vector<std::string> problems;
        const OfferContent offers = OfferContent::Parse(broken.dump(), problems);
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_EQ(offers.coinBooster.seconds, c.seconds);
        // Uses at(), which throws on an empty list, where plain indexing would read past its end.
        EXPECT_EQ(offers.powerUps.buttons.at(0).offer, c.firstOffer);
    }
}

TEST(OfferContentTest, ABrokenOrMissingFileIsLoggedAndEveryOfferKeepsItsDefault) {
    struct Case {
        // No value stands for a file that is absent, which is not the same as one that is there
        // but cannot be read.
        std::optional<std::string> text;
        const char* warning;
    };
    // The three cases fail at different depths: no file, a text cut off in the middle, and
    // well-formed JSON with a bad price. In the last, the multiplier of 3 is valid and equals the
    // default, so the same two checks at the end of the loop hold for all three.
    const Case cases[] = {
        {std::nullopt, "\"offers.json\" is missing"},
        {"{\"extraBee\": [", "offers.json: not a JSON object"},
        {"{\"extraBee\": {\"cashPrice\": \"00\"}, \"levelUp\": {\"cashPrice\": \"20\", \"cashMultiplier\": "
         "3}}",
         "offers.json: extraBee.cashPrice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        MemoryTextResources texts;
        // The resource is stored under "offers", without the extension that the warnings show.
        if (c.text) texts.Set("offers", *c.text);
        // The capture has to exist before Load runs, or the warnings would be written before
        // anything listens.
        LogCapture log;
        // Load takes no list of problems, so the log is where they can be seen. It still returns
        // usable offers when there is no file at all.
        const OfferContent offers = OfferContent::Load(texts);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        EXPECT_EQ(offers.extraBee.cashPrice, OfferContent().extraBee.cashPrice);
        EXPECT_EQ(offers.levelUp.cashMultiplier, OfferContent().levelUp.cashMultiplier);
    }
}

} // namespace buzz
