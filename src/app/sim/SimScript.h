// Runs a sim script, one command a line: advance SECONDS, tap PATH, drag PATH DX DY, controls,
// clock SECONDS, restart, state, expect POINTER JSON, and the fingers' own input in screen
// pixels from the bottom left: touch X Y PHASE [ID], drag X1 Y1 X2 Y2 SECONDS, swipe X1 Y1
// X2 Y2 SECONDS, pinch X Y SCALE SECONDS, wheel STEPS [X Y]; export FILE writes the backup
// code of the progress to FILE, import FILE offers the code in FILE to the game as its
// import button does (tap UI/BackupPanel/YesButton to take it). A tap and the fingers go
// through the frame's input and play their frames. Blank lines and lines starting
// with '#' are skipped. Each command that reports prints one JSON line. Numbers are
// plain decimals, and a clock move past the years 1 to 9999 is refused.
#pragma once
#include <glm/glm.hpp>

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace buzz {

class GameSession;

class SimScript {
  public:
    SimScript(GameSession& session, std::ostream& out, std::ostream& err)
        : session_(session), out_(out), err_(err) {}
    /// Runs every line; false when a line failed (bad command, missing control, unmet
    /// expectation, the application stopped). Runs on after a failure.
    bool Run(std::istream& in);
    /// One line; false when it failed.
    bool Execute(const std::string& line);

  private:
    bool Fail(const std::string& message);
    bool Tap(const std::string& path);
    bool Drag(const std::string& rest);
    /// Taps (`by` zero) or drags the control at `path` and prints what took it.
    bool Report(const std::string& path, glm::vec2 by, const char* command);
    bool Controls();
    /// Every word of `text` as a number of at most 1e6; false when one is not.
    static bool Numbers(const std::string& text, std::vector<double>& out);
    bool Touch(const std::string& rest);
    bool FingerMove(const std::string& command, const std::vector<double>& numbers);
    bool Pinch(const std::string& rest);
    bool Wheel(const std::string& rest);
    bool Expect(const std::string& pointer, const std::string& value);
    bool Export(const std::string& file);
    bool Import(const std::string& file);

    GameSession& session_;
    std::ostream& out_;
    std::ostream& err_;
    long lineNumber_ = 0;
};

} // namespace buzz
