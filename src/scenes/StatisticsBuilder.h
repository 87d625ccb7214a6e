// The statistics panel, opened from the settings' More page: a window over the settings
// with a row per statistic in a list that scrolls when the rows outgrow it, and a closing
// cross that goes back to the settings.
#pragma once

namespace buzz {

class SceneObject;

/// Makes the hidden panel "StatisticsPanel" on `canvas`, over what the canvas holds so far.
SceneObject& BuildStatistics(SceneObject& canvas);

} // namespace buzz
