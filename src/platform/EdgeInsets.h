// How far in from each edge of the screen something keeps, in screen pixels: on a phone,
// the notch, the rounded corners and the home bar the interface stays clear of.
#pragma once

namespace buzz {

struct EdgeInsets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const EdgeInsets&) const = default;
};

} // namespace buzz
