#include "progression/StatisticsKeeper.h"

#include "platform/Application.h"
#include "platform/World.h"
#include "progression/Statistics.h"

namespace buzz {

void StatisticsKeeper::OnFrame() {
    // The device's time, so an ad screen that pauses the scene counts as played.
    if (Statistics* statistics = Statistics::Current())
        statistics->Play(GetWorld().UnscaledFrameTime(), GetWorld().FrameTime());
}

void StatisticsKeeper::Keep(bool closing) {
    Statistics* statistics = Statistics::Current();
    if (statistics && statistics->WantsSave(closing)) Application::Current()->Preferences().Save();
}

} // namespace buzz
