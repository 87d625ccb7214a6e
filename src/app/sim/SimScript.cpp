#include "SimScript.h"

#include "DecimalText.h"
#include "harness/GameSession.h"
#include "harness/GameState.h"
#include "harness/ObjectPath.h"
#include "harness/ScriptedFingers.h"
#include "platform/BackupExchange.h"
#include "platform/Button.h"
#include "platform/TapTarget.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "progression/BackupManager.h"
#include "progression/BackupRestore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace buzz {

namespace {

using nlohmann::ordered_json;

bool ParseSeconds(const std::string& text, double& out) {
    const std::optional<double> value = DecimalText::Parse(text);
    out = value.value_or(0.0);
    return value.has_value();
}

/// Frames one advance may play: far more than any run, and exact in a double.
constexpr double MaxFrames = 1e15;

/// Whether the device clock, moved by `seconds`, still shows a moment of years 1 to 9999:
/// past either end it would stop at the end, and every time span measured from a stored
/// moment would be wrong.
bool ClockStaysInRange(const DeviceClock& clock, double seconds) {
    const double ticks =
        static_cast<double>(clock.Now().UtcTicks()) + seconds * static_cast<double>(DateTime::TicksPerSecond);
    return ticks >= 0.0 && ticks <= static_cast<double>(DateTime::MaxTicks);
}

/// Hundredths of a pixel: enough to tell a 43.9-pixel button from a 44-pixel one.
double Hundredths(float pixels) {
    return std::round(static_cast<double>(pixels) * 100.0) / 100.0;
}

ordered_json RectJson(const ScreenRect& rect) {
    const glm::vec2 size = rect.Size();
    return {{"x", Hundredths(rect.min.x)},
            {"y", Hundredths(rect.min.y)},
            {"w", Hundredths(size.x)},
            {"h", Hundredths(size.y)}};
}

glm::vec2 Point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

bool SimScript::Fail(const std::string& message) {
    err_ << "buzzwork-sim: line " << lineNumber_ << ": " << message << "\n";
    return false;
}

bool SimScript::Run(std::istream& in) {
    bool held = true;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber_;
        if (!Execute(line)) held = false;
    }
    return held;
}

bool SimScript::Execute(const std::string& raw) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') return true;
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::string rest;
    std::getline(words, rest);
    rest = Trim(rest);
    if (!session_.Started()) return Fail("the application is not running");
    double seconds = 0.0;
    if (command == "advance") {
        if (!ParseSeconds(rest, seconds) || seconds < 0.0) return Fail("advance needs a number of seconds");
        // The frame count must fit a run's counter, or the advance would silently do nothing.
        if (seconds / session_.FrameStep() >= MaxFrames)
            return Fail("advance " + rest + " is more frames than a run counts");
        session_.Advance(seconds);
        return true;
    }
    if (command == "clock") {
        if (!ParseSeconds(rest, seconds)) return Fail("clock needs a number of seconds");
        if (!ClockStaysInRange(session_.App().Clock(), seconds))
            return Fail("clock " + rest + " would move the device clock past the years 1 to 9999");
        session_.MoveClock(seconds);
        return true;
    }
    if (command == "restart") {
        // Away for that many seconds between the quit and the new start (the clock may also
        // have been set back).
        if (!rest.empty() && !ParseSeconds(rest, seconds)) return Fail("restart takes the seconds away");
        if (!ClockStaysInRange(session_.App().Clock(), seconds))
            return Fail("restart " + rest + " would move the device clock past the years 1 to 9999");
        if (!session_.Restart(seconds)) return Fail("the application did not start again");
        // Two frames: the start scene is built at the end of the first and reads the save
        // file and takes the stored mode in the second.
        session_.StepFrames(2);
        return true;
    }
    if (command == "tap") return rest.empty() ? Fail("tap needs a control path") : Tap(rest);
    if (command == "drag" || command == "swipe") {
        // Five numbers: a finger's own drag across the screen; else a control's (drag PATH DX DY).
        if (std::vector<double> numbers; Numbers(rest, numbers) && numbers.size() == 5)
            return FingerMove(command, numbers);
        if (command == "swipe") return Fail("swipe needs X1 Y1 X2 Y2 SECONDS");
        return Drag(rest);
    }
    if (command == "touch") return Touch(rest);
    if (command == "pinch") return Pinch(rest);
    if (command == "wheel") return Wheel(rest);
    if (command == "controls") return Controls();
    if (command == "export") return rest.empty() ? Fail("export needs a file") : Export(rest);
    if (command == "import") return rest.empty() ? Fail("import needs a file") : Import(rest);
    if (command == "state") {
        out_ << GameState::Collect(session_.GetWorld(), session_.SceneSeconds()).dump() << "\n";
        GameState::MarkSoundsReported();
        return true;
    }
    if (command == "expect") {
        const size_t space = rest.find(' ');
        if (space == std::string::npos) return Fail("expect needs a JSON pointer and a JSON value");
        return Expect(rest.substr(0, space), Trim(rest.substr(space + 1)));
    }
    return Fail("unknown command \"" + command + "\"");
}

bool SimScript::Export(const std::string& file) {
    Application& app = session_.App();
    const std::optional<BackupContents> contents = BackupRestore::Current(app.Data(), app.Preferences());
    if (!contents) return Fail("export: the save file cannot be read");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << BackupCode::Encode(*contents) << "\n";
    out.close();
    if (!out) return Fail("export: " + file + " cannot be written");
    app.Backups().status.lastExport = file;
    return true;
}

bool SimScript::Import(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream code;
    code << in.rdbuf();
    if (!in) return Fail("import: " + file + " cannot be read");
    if (!BackupManager::Instance) return Fail("import: the game screen is not shown");
    BackupManager::Instance->Offer(code.str(), file);
    return true;
}

bool SimScript::Numbers(const std::string& text, std::vector<double>& out) {
    std::istringstream words(text);
    std::string word;
    out.clear();
    while (words >> word) {
        const std::optional<double> value = DecimalText::Parse(word);
        // Far past any screen or run, and still exact as a float.
        if (!value || std::abs(*value) > 1e6) return false;
        out.push_back(*value);
    }
    return true;
}

bool SimScript::Touch(const std::string& rest) {
    std::istringstream words(rest);
    std::string x, y, phase, id;
    words >> x >> y >> phase >> id;
    static const std::pair<const char*, TouchPhase> phases[] = {{"began", TouchPhase::Began},
                                                                {"moved", TouchPhase::Moved},
                                                                {"stationary", TouchPhase::Stationary},
                                                                {"ended", TouchPhase::Ended},
                                                                {"canceled", TouchPhase::Canceled}};
    const auto named =
        std::find_if(std::begin(phases), std::end(phases), [&](const auto& p) { return phase == p.first; });
    std::vector<double> numbers;
    const bool placed = Numbers(x + " " + y + " " + (id.empty() ? "0" : id), numbers) && numbers.size() == 3;
    std::string more;
    if (!placed || named == std::end(phases) || numbers[2] != std::floor(numbers[2]) || numbers[2] < 0 ||
        words >> more)
        return Fail(
            "touch needs X Y PHASE [ID]: pixels, began|moved|stationary|ended|canceled, a finger number");
    ScriptedFingers::Touch(session_, Point(numbers[0], numbers[1]), named->second,
                           static_cast<int>(numbers[2]));
    return true;
}

bool SimScript::FingerMove(const std::string& command, const std::vector<double>& n) {
    if (n[4] < 0.0) return Fail(command + " needs a time of at least 0 seconds");
    if (command == "swipe")
        ScriptedFingers::Swipe(session_, Point(n[0], n[1]), Point(n[2], n[3]), n[4]);
    else
        ScriptedFingers::Drag(session_, Point(n[0], n[1]), Point(n[2], n[3]), n[4]);
    return true;
}

bool SimScript::Pinch(const std::string& rest) {
    std::vector<double> n;
    if (!Numbers(rest, n) || n.size() != 4 || !(n[2] > 0.0) || n[3] < 0.0)
        return Fail("pinch needs X Y SCALE SECONDS, the scale above 0");
    ScriptedFingers::Pinch(session_, Point(n[0], n[1]), static_cast<float>(n[2]), n[3]);
    return true;
}

bool SimScript::Wheel(const std::string& rest) {
    std::vector<double> n;
    if (!Numbers(rest, n) || (n.size() != 1 && n.size() != 3)) return Fail("wheel needs STEPS [X Y]");
    const glm::vec2 middle = glm::vec2(session_.GetWorld().GetInput().screenSize) * 0.5f;
    ScriptedFingers::Wheel(session_, static_cast<float>(n[0]), n.size() == 3 ? Point(n[1], n[2]) : middle);
    return true;
}

bool SimScript::Tap(const std::string& path) {
    return Report(path, glm::vec2(0.0f), "tap");
}

bool SimScript::Drag(const std::string& rest) {
    // The move is the last two words, so a path may hold spaces.
    std::string path = rest;
    std::optional<double> move[2];
    for (int i = 1; i >= 0; --i) {
        const size_t space = path.find_last_of(" \t");
        if (space == std::string::npos) break;
        move[i] = DecimalText::Parse(path.substr(space + 1));
        path = Trim(path.substr(0, space));
    }
    // Far past any screen, and still exact as a float.
    const auto fits = [](const std::optional<double>& v) { return v && std::abs(*v) <= 1e6; };
    if (path.empty() || !fits(move[0]) || !fits(move[1]))
        return Fail("drag needs a control path and a move DX DY in pixels, each at most 1e6");
    return Report(path, glm::vec2(static_cast<float>(*move[0]), static_cast<float>(*move[1])), "drag");
}

bool SimScript::Report(const std::string& path, glm::vec2 by, const char* command) {
    std::string error;
    bool found = false;
    TapOutcome outcome = TapOutcome::None;
    // A tap goes through the frame's input, as a finger's does; a drag of a control still
    // presses, slides and lifts between two frames.
    SceneObject* took = by == glm::vec2(0.0f) ? session_.TouchTap(path, error, found, &outcome)
                                              : session_.Drag(path, by, error, found, &outcome);
    if (!found) return Fail(error);
    ordered_json report;
    report[command] = path;
    if (by != glm::vec2(0.0f)) report["by"] = {by.x, by.y};
    report["took"] = took ? ordered_json(ObjectPath::Of(*took)) : ordered_json();
    // Only then, so the lines of taps that clicked or missed read as they always have.
    if (outcome == TapOutcome::Disabled) report["disabled"] = true;
    out_ << report.dump() << "\n";
    return true;
}

bool SimScript::Controls() {
    ordered_json list = ordered_json::array();
    for (Button* button : session_.GetWorld().FindComponents<Button>(true)) {
        ordered_json entry = {{"path", ObjectPath::Of(button->Object())},
                              {"active", button->Object().ActiveInHierarchy()},
                              {"interactable", button->interactable}};
        // Where a finger would tap it on the sim's screen, and the whole area it takes, in
        // pixels from the bottom left.
        if (const std::optional<ScreenRect> rect = UiRect::RectOf(button->Object())) {
            const glm::vec2 centre = rect->Center();
            entry["centre"] = {std::lround(centre.x), std::lround(centre.y)};
            entry["rect"] = RectJson(*rect);
        }
        list.push_back(std::move(entry));
    }
    // World objects that take taps, with the rectangle they take on the screen now.
    for (TapTarget* target : session_.GetWorld().FindComponents<TapTarget>(true)) {
        ordered_json entry = {{"path", ObjectPath::Of(target->Object())},
                              {"active", target->Object().ActiveInHierarchy()},
                              {"interactable", target->enabled},
                              {"world", true}};
        if (const std::optional<ScreenRect> rect = target->ScreenRectangle()) {
            const glm::vec2 centre = rect->Center();
            entry["centre"] = {std::lround(centre.x), std::lround(centre.y)};
            entry["rect"] = RectJson(*rect);
        }
        list.push_back(std::move(entry));
    }
    out_ << list.dump() << "\n";
    return true;
}

bool SimScript::Expect(const std::string& pointer, const std::string& value) {
    const ordered_json wanted = ordered_json::parse(value, nullptr, false);
    if (wanted.is_discarded()) return Fail("expect: " + value + " is not a JSON value");
    const ordered_json state = GameState::Collect(session_.GetWorld(), session_.SceneSeconds());
    // The pointer comes from the script: one the library cannot read fails this line only.
    std::optional<ordered_json> found;
    try {
        const ordered_json::json_pointer at(pointer.front() == '/' ? pointer : "/" + pointer);
        if (state.contains(at)) found = state.at(at);
    } catch (const nlohmann::json::exception&) {
        return Fail("expect: " + pointer + " is not a JSON pointer");
    }
    if (!found) return Fail("expect: the state has no " + pointer);
    if (*found != wanted)
        return Fail("expect " + pointer + ": wanted " + wanted.dump() + ", found " + found->dump());
    return true;
}

} // namespace buzz
