// The game's log lines in the browser's console, each level where a developer looks for
// it: information as an ordinary log line, warnings and errors as such. Standard error
// would make every line a warning.
#pragma once

namespace buzz {

namespace ConsoleLog {
/// From now on the log prints to the console.
void Install();
} // namespace ConsoleLog

} // namespace buzz
