// The one table of the values the game keeps in the preference store and the ranges it
// can write there. Every read goes through it: a value outside its range (or of the
// wrong type) is clamped with a warning naming the key, and the clamped value is put
// back, so a hostile or damaged store can neither crash the game nor overflow a count.
// A key the game starts to store gets its row here: reading a stored value that has no
// row of its type stops the dev build.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace buzz {

class PreferenceStore;

class StoredRanges {
  public:
    /// A text's range is its length; its owner checks what it says.
    enum class Kind { Int, Float, Text };
    /// Where a row's upper end comes from.
    enum class Ceiling { Fixed, LastMode };

    struct Row {
        /// The key text; once-per-mode keys end in the mode's index ("beeCount3").
        std::string_view stem;
        bool perMode;
        Kind kind;
        double low;
        double high;
        Ceiling ceiling = Ceiling::Fixed;
    };

    /// Counts the game only ever adds one to at a time: far below 2^31, so that their
    /// sums, doubles and products with a level or an earning cannot overflow.
    static constexpr int CountCeiling = 1'000'000;
    /// Money earned per delivery, which each earning upgrade raises by a step.
    static constexpr int EarningCeiling = 100'000'000;
    /// Experience points gather one per delivery while a level waits to be collected.
    static constexpr int PointCeiling = 1'000'000'000;
    /// Minutes of a store booster, which each purchase lengthens.
    static constexpr int MinuteCeiling = 1'000'000;

    /// Every row, in no particular order.
    static std::span<const Row> Table();
    /// The row of `key`, or null for a key the game does not store.
    static const Row* Find(std::string_view key);
    /// Highest value the game writes under `row` now (`row.low` is the lowest).
    static double High(const Row& row);

    /// The value under `key`, `missing` when there is none; a value out of range or of
    /// the other type is replaced (in the store too) with a warning naming the key.
    static int GetInt(PreferenceStore& store, std::string_view key, int missing);
    static float GetFloat(PreferenceStore& store, std::string_view key, float missing);
    /// The text under `key`, `missing` when there is none; a text longer than its row
    /// allows, or a value of another type, is removed with a warning naming the key.
    static std::string GetText(PreferenceStore& store, std::string_view key, std::string_view missing);

    /// The modes the content holds: the stored mode stays below this. Until the content
    /// is read (and after a restart) it is the money record's ten mode entries.
    static void SetModeCount(int modes);
    static int ModeCount();
};

} // namespace buzz
