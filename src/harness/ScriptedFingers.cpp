/*
 * Plays finger gestures and wheel input into a game session by queueing events and then stepping
 * frames. Drag and swipe share one routine and differ only in how the finger lifts, while a pinch
 * moves two fingers in the same frames. The events of a frame must be queued before the step that
 * plays it.
 */
#include "harness/ScriptedFingers.h"

#include "harness/GameSession.h"

#include <algorithm>
#include <cmath>

namespace buzz {

namespace {

// Rounds to whole frames, at least one, so a gesture of no length still reaches its end: 0.5 s at
// a frame step of 0.02 s gives 25.
long StepsOf(const GameSession& session, double seconds) {
    return std::max(1L, static_cast<long>(std::llround(seconds / session.FrameStep())));
}

} // namespace

void ScriptedFingers::Touch(GameSession& session, glm::vec2 at, TouchPhase phase, int id) {
    if (phase != TouchPhase::Stationary) session.QueueTouch(id, at, phase);
    session.StepFrames(1);
}

void ScriptedFingers::Drag(GameSession& session, glm::vec2 from, glm::vec2 to, double seconds) {
    Move(session, from, to, seconds, false);
}

void ScriptedFingers::Swipe(GameSession& session, glm::vec2 from, glm::vec2 to, double seconds) {
    Move(session, from, to, seconds, true);
}

void ScriptedFingers::Move(GameSession& session, glm::vec2 from, glm::vec2 to, double seconds, bool flick) {
    const int finger = session.FreeFinger();
    const long steps = StepsOf(session, seconds);
    session.QueueTouch(finger, from, TouchPhase::Began);
    session.StepFrames(1);
    for (long step = 1; step <= steps; ++step) {
        session.QueueTouch(finger, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)),
                           TouchPhase::Moved);
        // A flick lifts in the frame of its last movement, with no pause before it.
        if (flick && step == steps) session.QueueTouch(finger, to, TouchPhase::Ended);
        session.StepFrames(1);
    }
    if (flick) return;
    // Nothing is queued for this frame, so the finger rests at `to` before it lifts.
    session.StepFrames(1);
    session.QueueTouch(finger, to, TouchPhase::Ended);
    session.StepFrames(1);
}

void ScriptedFingers::Pinch(GameSession& session, glm::vec2 centre, float scale, double seconds) {
    const glm::vec2 screen(session.GetWorld().GetInput().screenSize);
    const float start = std::min(screen.x, screen.y) * 0.25f;
    const int first = session.FreeFinger();
    // The first finger has no touch queued yet, so its id is passed along to get a different one.
    const int second = session.FreeFinger(first);
    const auto at = [&](float distance, float side) {
        return centre + glm::vec2(side * distance * 0.5f, 0.0f);
    };
    session.QueueTouch(first, at(start, -1.0f), TouchPhase::Began);
    session.QueueTouch(second, at(start, 1.0f), TouchPhase::Began);
    session.StepFrames(1);
    const long steps = StepsOf(session, seconds);
    for (long step = 1; step <= steps; ++step) {
        // The distance grows evenly: from 270 pixels at scale 2, halfway gives 270 * 1.5 = 405.
        const float distance =
            start * (1.0f + (scale - 1.0f) * static_cast<float>(step) / static_cast<float>(steps));
        session.QueueTouch(first, at(distance, -1.0f), TouchPhase::Moved);
        session.QueueTouch(second, at(distance, 1.0f), TouchPhase::Moved);
        session.StepFrames(1);
    }
    const float end = start * scale;
    session.QueueTouch(first, at(end, -1.0f), TouchPhase::Ended);
    session.QueueTouch(second, at(end, 1.0f), TouchPhase::Ended);
    session.StepFrames(1);
}

void ScriptedFingers::Wheel(GameSession& session, float steps, glm::vec2 at) {
    session.QueueWheel(steps, at);
    session.StepFrames(1);
}

} // namespace buzz
