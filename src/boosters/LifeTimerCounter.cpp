/*
 * Counts minutes down frame by frame and carries the count over restarts. OnFrame gathers seconds
 * in timer, and Tick turns them into passed minutes and the label text. Each change of mint during
 * play is stored and Counnter's moment is renewed with it, so OnStart can load both and let Tick
 * work off the time between. A negative mint means that the countdown has ended.
 */
#include "boosters/LifeTimerCounter.h"

#include "boosters/Counnter.h"
#include "platform/Application.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

#include <algorithm>
#include <string>

namespace buzz {

namespace {
/// A moment never stored reads as year 1; counted as about 30 years away, it ends any
/// countdown and stays a whole number of seconds.
constexpr float LongestAway = 1e9f;
constexpr const char* MinutesKey = "mint";

/// A clock set back counts as no time at all.
float SecondsSinceMoment() {
    // The upper limit also keeps OnFrame's conversion to int in range.
    return Counnter::instance ? std::clamp(Counnter::instance->checkdate(), 0.0f, LongestAway) : 0.0f;
}

void StoreMoment() {
    if (Counnter::instance) Counnter::instance->savedate();
}

void StoreMinutes(int minutes) {
    Application::Current()->Preferences().SetInt(MinutesKey, minutes);
}
} // namespace

void LifeTimerCounter::OnStart() {
    timer = SecondsSinceMoment();
    mint = Application::Current()->Preferences().GetInt(MinutesKey, mint);
}

void LifeTimerCounter::TimerStart(int Mint) {
    // The current minute is not counted in mint: 10 minutes start as 9 and show 09:59.
    mint = Mint - 1;
    StoreMinutes(mint);
    timer = 0.0f;
    StoreMoment();
    if (timerText) timerText->Object().SetActive(true);
}

void LifeTimerCounter::OnFrame() {
    timer += GetWorld().FrameTime();
    score = static_cast<int>(timer);
    if (mint >= 0) Tick();
}

void LifeTimerCounter::Tick() {
    if (score >= 3000) {
        mint = 0;
        StoreMinutes(mint);
        sec = 0;
        StoreMoment();
        score = 0;
        timer = SecondsSinceMoment();
    } else if (score >= 600) {
        StoreMoment();
        timer -= 600.0f;
        score = static_cast<int>(timer);
        timer += SecondsSinceMoment();
    } else if (score >= 60) {
        // Minute 0 has run out: mint goes to -1 and OnFrame stops calling Tick.
        if (mint == 0 && timerText) timerText->Object().SetActive(false);
        --mint;
        StoreMinutes(mint);
        StoreMoment();
        // One minute goes per frame: with enough minutes left, 200 seconds away take three frames,
        // leaving about 20 and showing 39.
        timer -= 60.0f;
        score = static_cast<int>(timer);
        timer += SecondsSinceMoment() + GetWorld().FrameTime();
    } else if (score >= 0) {
        sec = 59 - score;
    }
    if (timerText)
        timerText->text =
            (mint <= 9 ? "0" : "") + std::to_string(mint) + (sec > 9 ? ":" : ":0") + std::to_string(sec);
}

} // namespace buzz
