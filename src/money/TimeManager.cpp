/*
 * Keeps a stopwatch on scene time: each frame adds the time since the last start to the total kept
 * at the last stop, then splits it into texts while running.
 */
#include "money/TimeManager.h"

#include "platform/StaticReset.h"
#include "platform/World.h"

#include <cmath>

namespace buzz {

TimeManager* TimeManager::Instance = nullptr;

namespace {

const StaticReset resetInstance{[] { TimeManager::Instance = nullptr; }};

std::string WithLeadingZero(long value, bool pad) {
    std::string text = pad ? "0" : "";
    text += std::to_string(value);
    return text;
}

} // namespace

void TimeManager::OnCreate() {
    Instance = this;
}

void TimeManager::OnStart() {
    TimerReset();
}

void TimeManager::OnFrame() {
    UpdateTimer(GetWorld().Time());
}

void TimeManager::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

void TimeManager::UpdateTimer(double now) {
    // With stopTime 5 and a restart at scene time 20, scene time 23 gives 8 seconds.
    timerTime = stopTime + (now - startTime);
    if (!isRunning) return;
    const long seconds = static_cast<long>(timerTime);
    const long minutes = seconds / 60;
    const long rest = seconds % 60;
    const long hundredths = static_cast<long>(std::floor((timerTime - static_cast<double>(seconds)) * 100));
    // Below 600 seconds the minutes have one digit: 599 gives "09", 600 gives "10".
    minuteText = WithLeadingZero(minutes, seconds < 600);
    secondsText = WithLeadingZero(rest, rest <= 9);
    miliSecondsText = WithLeadingZero(hundredths, hundredths <= 9);
}

void TimeManager::TimerStart() {
    // A second start while running is ignored, as moving startTime would drop the time already
    // counted.
    if (isRunning) return;
    isRunning = true;
    startTime = GetWorld().Time();
}

void TimeManager::TimerStop() {
    if (!isRunning) return;
    isRunning = false;
    stopTime = timerTime;
}

void TimeManager::TimerReset() {
    minuteText = "00";
    secondsText = "00";
    miliSecondsText = "00";
}

} // namespace buzz
