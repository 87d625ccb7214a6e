// The settings' More page's backup row (export and import of progress) and the backup
// window it opens, over the settings: a message, and Yes and No while an imported code
// waits for the answer, OK otherwise (see BackupManager).
#pragma once
#include <string>
#include <vector>

namespace buzz {

class SceneObject;
class World;

/// Fills `row` and makes the window in `canvas` (after the settings, so it lies over them);
/// the import question names the apiary of a code by `modeNames`.
void BuildBackup(World& world, SceneObject& canvas, SceneObject& row, std::vector<std::string> modeNames);

} // namespace buzz
