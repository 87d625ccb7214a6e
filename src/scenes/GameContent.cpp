#include "scenes/GameContent.h"

#include "platform/TextResources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace buzz {

namespace {

using nlohmann::json;

// Reads fields and remembers the first problem with the path where it lies.
class Reader {
  public:
    // Empty means no problem so far. Later failures never overwrite the first, so a follow-on
    // complaint about a default value cannot hide the real cause.
    std::string error;

    bool Ok() const { return error.empty(); }
    void Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
    }
    // The pointer leads into the parsed document and is valid only while that document lives. A
    // parent that is not an object is reported as a missing key too.
    const json* Field(const json& object, const std::string& key, const std::string& where) {
        if (!object.is_object() || !object.contains(key)) {
            Fail(where, "missing \"" + key + "\"");
            return nullptr;
        }
        return &object[key];
    }
    // Gives 0 when the field is missing or of the wrong type. A caller's range check may then fail
    // as well, but the earlier message is the one kept.
    double Number(const json& object, const std::string& key, const std::string& where) {
        const json* value = Field(object, key, where);
        if (!value) return 0.0;
        if (!value->is_number()) Fail(where + "." + key, "not a number");
        return value->is_number() ? value->get<double>() : 0.0;
    }
    int Int(const json& object, const std::string& key, const std::string& where, int min) {
        const json* value = Field(object, key, where);
        if (!value) return min;
        // The type test comes first, so the value is read only once it is known to be an integer:
        // 3.0 is refused where 3 is accepted. The upper limit of 1000000 also keeps the final
        // conversion within an int.
        if (!value->is_number_integer() || value->get<long long>() < min ||
            value->get<long long>() > 1000000) {
            Fail(where + "." + key, "not a whole number of at least " + std::to_string(min));
            return min;
        }
        return value->get<int>();
    }
    std::string Text(const json& object, const std::string& key, const std::string& where) {
        const json* value = Field(object, key, where);
        if (value && !value->is_string()) Fail(where + "." + key, "not a text");
        return value && value->is_string() ? value->get<std::string>() : std::string();
    }
    // The length must be exactly N. An entry that is not a number is reported and stays 0, so the
    // returned vector is fully set in every case.
    template <int N> glm::vec<N, float> Vector(const json& value, const std::string& where) {
        glm::vec<N, float> out(0.0f);
        if (!value.is_array() || value.size() != N) {
            Fail(where, "needs " + std::to_string(N) + " numbers");
            return out;
        }
        for (int i = 0; i < N; ++i) {
            if (!value[i].is_number())
                Fail(where, "needs numbers");
            else
                out[i] = value[i].get<float>();
        }
        return out;
    }
    glm::vec3 Point(const json& object, const std::string& key, const std::string& where) {
        const json* value = Field(object, key, where);
        return value ? Vector<3>(*value, where + "." + key) : glm::vec3(0.0f);
    }
    // A `min` of 0 accepts an empty list, but the value must still be an array. The index joins
    // the path, so a bad point in the second route is reported at a place like
    // layout.routes[1][0].
    std::vector<glm::vec3> Points(const json& value, const std::string& where, size_t min) {
        std::vector<glm::vec3> out;
        if (!value.is_array() || value.size() < min) {
            Fail(where, "needs a list of at least " + std::to_string(min) + " points");
            return out;
        }
        for (size_t i = 0; i < value.size(); ++i)
            out.push_back(Vector<3>(value[i], where + "[" + std::to_string(i) + "]"));
        return out;
    }
    GameContent::Sides SidePoints(const json& object, const std::string& key, const std::string& where) {
        GameContent::Sides sides;
        if (const json* value = Field(object, key, where)) {
            sides.left = Point(*value, "left", where + "." + key);
            sides.right = Point(*value, "right", where + "." + key);
        }
        return sides;
    }
    // Each side is looked up and checked by itself, and `min` applies to each list rather than to
    // their total. A side that fails is left empty.
    GameContent::SideLists SideLists(const json& object, const std::string& key, const std::string& where,
                                     size_t min) {
        GameContent::SideLists lists;
        if (const json* value = Field(object, key, where)) {
            if (const json* left = Field(*value, "left", where + "." + key))
                lists.left = Points(*left, where + "." + key + ".left", min);
            if (const json* right = Field(*value, "right", where + "." + key))
                lists.right = Points(*right, where + "." + key + ".right", min);
        }
        return lists;
    }
};

void ReadScenery(Reader& in, const json& scenery, const std::string& where, GameContent::Mode& mode) {
    // Fail returns nothing, so returning its call is a short way to report and leave.
    if (!scenery.is_array()) return in.Fail(where + ".scenery", "needs a list");
    for (size_t i = 0; i < scenery.size(); ++i) {
        const std::string at = where + ".scenery[" + std::to_string(i) + "]";
        GameContent::Scenery piece;
        piece.art = in.Text(scenery[i], "art", at);
        piece.position = in.Point(scenery[i], "position", at);
        if (const json* size = in.Field(scenery[i], "size", at))
            piece.size = in.Vector<2>(*size, at + ".size");
        if (piece.size.x <= 0.0f || piece.size.y <= 0.0f) in.Fail(at + ".size", "must be positive");
        // The piece is added even when one of its fields failed, which does no harm because Parse
        // discards the content after an error.
        mode.scenery.push_back(std::move(piece));
    }
}

// An empty list is refused, so parsed content has at least one mode and LargestMode's index is
// then valid.
void ReadModes(Reader& in, const json& modes, GameContent& out) {
    if (!modes.is_array() || modes.empty()) return in.Fail("modes", "needs a list of at least one mode");
    for (size_t i = 0; i < modes.size(); ++i) {
        const std::string where = "modes[" + std::to_string(i) + "]";
        const json& m = modes[i];
        GameContent::Mode mode;
        mode.name = in.Text(m, "name", where);
        mode.picture = in.Text(m, "picture", where);
        mode.hiveCount = in.Int(m, "hiveCount", where, 0);
        mode.levelGoal = in.Int(m, "levelGoal", where, 1);
        mode.earningMaxLevel = in.Int(m, "earningMaxLevel", where, 1);
        mode.speedMaxLevel = static_cast<float>(in.Number(m, "speedMaxLevel", where));
        // A missing speedMaxLevel arrives here as 0 and fails this test too, yet the message about
        // the missing field stands.
        if (mode.speedMaxLevel < 1.0f) in.Fail(where + ".speedMaxLevel", "must be at least 1");
        if (const json* colours = in.Field(m, "colours", where)) {
            const std::string at = where + ".colours";
            // Colours need four components. The fallback of all ones only fills the gap until
            // Parse rejects the content.
            auto colour = [&](const char* key) {
                const json* value = in.Field(*colours, key, at);
                return value ? in.Vector<4>(*value, at + "." + key) : Color(1.0f);
            };
            mode.background = colour("background");
            mode.ground = colour("ground");
            mode.plantStand = colour("plantStand");
            mode.hanger = colour("hanger");
            mode.roller = colour("roller");
        }
        if (const json* scenery = in.Field(m, "scenery", where)) ReadScenery(in, *scenery, where, mode);
        out.modes.push_back(std::move(mode));
    }
}

void ReadLayout(Reader& in, const json& layout, GameContent& out) {
    const std::string where = "layout";
    if (const json* plants = in.Field(layout, "plants", where)) {
        // The count is fixed at PlantCount, so a shorter or longer list is refused before any
        // plant is read.
        if (!plants->is_array() || plants->size() != GameContent::PlantCount)
            in.Fail("layout.plants", "needs exactly " + std::to_string(GameContent::PlantCount) + " plants");
        else
            for (size_t i = 0; i < plants->size(); ++i) {
                const std::string at = "layout.plants[" + std::to_string(i) + "]";
                const std::string side = in.Text((*plants)[i], "side", at);
                if (side != "left" && side != "right") in.Fail(at + ".side", "must be \"left\" or \"right\"");
                // The side is stored as a flag that is true for "left". Other texts than the two
                // allowed have already been reported above.
                out.plants.push_back({side == "left", in.Point((*plants)[i], "position", at)});
            }
    }
    if (const json* places = in.Field(layout, "flowerPlaces", where)) {
        // Points enforces the lower bound and the next test the upper one: a list of 4 gets
        // through Points and is stopped there.
        out.flowerPlaces = in.Points(*places, "layout.flowerPlaces", 3);
        if (out.flowerPlaces.size() != 3) in.Fail("layout.flowerPlaces", "needs exactly 3 places");
    }
    out.centers = in.SideLists(layout, "centers", where, 0);
    out.backCenters = in.SideLists(layout, "backCenters", where, 0);
    if (const json* routes = in.Field(layout, "routes", where)) {
        if (!routes->is_array() || routes->empty())
            in.Fail("layout.routes", "needs at least one route");
        else
            for (size_t i = 0; i < routes->size(); ++i)
                out.routes.push_back(in.Points((*routes)[i], "layout.routes[" + std::to_string(i) + "]", 2));
    }
    out.spawnPoints = in.SidePoints(layout, "spawnPoints", where);
    out.hatchPoints = in.SidePoints(layout, "hatchPoints", where);
    out.queens = in.SidePoints(layout, "queens", where);
    if (const json* drift = in.Field(layout, "queenDrift", where)) {
        const std::string at = "layout.queenDrift";
        out.queenDrift.reach = in.Point(*drift, "reach", at);
        out.queenDrift.seconds = static_cast<float>(in.Number(*drift, "seconds", at));
        out.queenDrift.pauseSeconds = static_cast<float>(in.Number(*drift, "pauseSeconds", at));
        // The test is made on each axis, so a reach of 0 is allowed where there should be no
        // drift.
        if (glm::any(glm::lessThan(out.queenDrift.reach, glm::vec3(0.0f))))
            in.Fail(at + ".reach", "must not be negative");
        if (out.queenDrift.seconds <= 0.0f || out.queenDrift.pauseSeconds < 0.0f)
            in.Fail(at, "needs a positive drift and a pause of 0 or more seconds");
    }
    if (const json* bee = in.Field(layout, "extraBee", where)) {
        const std::string at = "layout.extraBee";
        if (const json* route = in.Field(*bee, "route", at))
            out.extraBee.route = in.Points(*route, at + ".route", 2);
        out.extraBee.speed = static_cast<float>(in.Number(*bee, "speed", at));
        out.extraBee.everySeconds = static_cast<float>(in.Number(*bee, "everySeconds", at));
        if (out.extraBee.speed <= 0.0f) in.Fail(at + ".speed", "must be positive");
        if (out.extraBee.everySeconds <= 0.0f) in.Fail(at + ".everySeconds", "must be positive");
    }
    // No minimum is set here, because the number needed depends on the modes; CheckHiveSlots
    // compares the two once both are read.
    out.hiveSlots = in.SideLists(layout, "hiveSlots", where, 0);
    out.groundLine = static_cast<float>(in.Number(layout, "groundLine", where));
    if (const json* jar = in.Field(layout, "jarLine", where)) {
        const std::string at = "layout.jarLine";
        out.jarLine.entry = in.Point(*jar, "entry", at);
        out.jarLine.fill = in.Point(*jar, "fill", at);
        out.jarLine.exit = in.Point(*jar, "exit", at);
        out.jarLine.fracJourney = static_cast<float>(in.Number(*jar, "fracJourney", at));
        if (out.jarLine.fracJourney <= 0.0f) in.Fail(at + ".fracJourney", "must be positive");
        if (const json* coins = in.Field(*jar, "coinSpawns", at))
            out.jarLine.coinSpawns = in.Points(*coins, at + ".coinSpawns", 1);
        out.jarLine.dropFlightSeconds = static_cast<float>(in.Number(*jar, "dropFlightSeconds", at));
        if (out.jarLine.dropFlightSeconds <= 0.0f) in.Fail(at + ".dropFlightSeconds", "must be positive");
    }
}

void ReadHome(Reader& in, const json& home, GameContent::Camera& camera) {
    const std::string where = "camera.home";
    camera.margin = static_cast<float>(in.Number(home, "margin", where));
    // The margin may be 0 but must stay below 0.4.
    if (camera.margin < 0.0f || camera.margin >= 0.4f) in.Fail(where + ".margin", "must be from 0 to 0.4");
    const json* pitches = in.Field(home, "pitches", where);
    if (!pitches) return;
    if (!pitches->is_array()) return in.Fail(where + ".pitches", "needs a list");
    for (size_t i = 0; i < pitches->size(); ++i) {
        const std::string at = where + ".pitches[" + std::to_string(i) + "]";
        GameContent::Camera::Pitch pitch;
        pitch.aspect = static_cast<float>(in.Number((*pitches)[i], "aspect", at));
        pitch.degrees = static_cast<float>(in.Number((*pitches)[i], "degrees", at));
        // Aspects must rise strictly, since EyeFor searches them in order and divides by the
        // difference of neighbours. After 0.5, a second 0.5 is refused. The first entry has
        // nothing to be compared with, so it need only be positive.
        if (pitch.aspect <= 0.0f || (!camera.pitches.empty() && pitch.aspect <= camera.pitches.back().aspect))
            in.Fail(at + ".aspect", "must be positive and rise along the list");
        // Both ends are excluded, so the eye is never placed straight below the point it looks at
        // or straight in front of it.
        if (pitch.degrees <= 0.0f || pitch.degrees >= 90.0f)
            in.Fail(at + ".degrees", "must lie between 0 and 90");
        camera.pitches.push_back(pitch);
    }
}

// The coins must be able to land and bounce before they are taken out.
void ReadCoinPopUps(Reader& in, const json& popUps, GameContent::CoinPopUps& out) {
    const std::string where = "coinPopUps";
    out.coins = in.Int(popUps, "coins", where, 1);
    out.speed = static_cast<float>(in.Number(popUps, "speed", where));
    out.delaySeconds = static_cast<float>(in.Number(popUps, "delaySeconds", where));
    out.staggerSeconds = static_cast<float>(in.Number(popUps, "staggerSeconds", where));
    out.lifeSeconds = static_cast<float>(in.Number(popUps, "lifeSeconds", where));
    out.spread = static_cast<float>(in.Number(popUps, "spread", where));
    out.size = static_cast<float>(in.Number(popUps, "size", where));
    if (out.speed <= 0.0f) in.Fail(where + ".speed", "must be positive");
    if (out.delaySeconds < 0.0f || out.staggerSeconds < 0.0f) in.Fail(where, "waits must not be negative");
    if (out.spread < 0.0f || out.size <= 0.0f) in.Fail(where, "spread and size must be positive");
    // The last coin's wait, a second of flight and the bounce all come before the removal.
    const float lastStart = out.delaySeconds + out.staggerSeconds * static_cast<float>(out.coins - 1);
    // With 10 coins, a delay of 0.5 and a stagger of 0.1, the last coin starts at 0.5 + 0.1 * 9 =
    // 1.4 seconds, so lifeSeconds has to be about 3.4 or more.
    if (lastStart + 1.0f + 1.0f > out.lifeSeconds)
        in.Fail(where + ".lifeSeconds", "leaves the last coin no time to fly and bounce");
}

// Every mode's hive points must find a place on their bee's side.
void CheckHiveSlots(Reader& in, const GameContent& content) {
    for (size_t i = 0; i < content.modes.size(); ++i) {
        const int hives = content.modes[i].hiveCount;
        // Hives go to bees in pairs, and bees alternate between left and right, starting on the
        // left. Five hives make (5 + 1) / 2 = 3 bees: two on the left needing 4 slots, one on the
        // right needing 2. A last odd hive still claims a whole pair. The split must match
        // HivePosition.
        const int bees = (hives + 1) / 2;
        const size_t leftNeeded = static_cast<size_t>(2 * ((bees + 1) / 2));
        const size_t rightNeeded = static_cast<size_t>(2 * (bees / 2));
        if (content.hiveSlots.left.size() < leftNeeded || content.hiveSlots.right.size() < rightNeeded)
            in.Fail("modes[" + std::to_string(i) + "].hiveCount", "more hives than layout.hiveSlots holds");
    }
}

} // namespace

// Finds the bee that owns hive `h`, then its side, then the slot within that side's list. Hive 7
// belongs to bee 3, which is on the right, and takes slot (3 / 2) * 2 + 1 = 3. A slot past the end
// gives the origin. `h` must not be negative.
glm::vec3 GameContent::HivePosition(int h) const {
    const int bee = h / 2;
    const auto& side = bee % 2 == 0 ? hiveSlots.left : hiveSlots.right;
    const size_t slot = static_cast<size_t>((bee / 2) * 2 + h % 2);
    return slot < side.size() ? side[slot] : glm::vec3(0.0f);
}

// Works out the camera's place for a screen of the given aspect by blending the listed pitches.
// Without pitches the position from the content is used as it is.
glm::vec3 GameContent::Camera::EyeFor(float aspect) const {
    if (pitches.empty()) return position;
    // From the last aspect upwards the last pitch holds. Below it the first pitch is only a
    // starting value, which the search that follows replaces.
    float degrees = aspect >= pitches.back().aspect ? pitches.back().degrees : pitches.front().degrees;
    if (aspect < pitches.back().aspect)
        for (size_t i = 1; i < pitches.size(); ++i)
            if (aspect < pitches[i].aspect) {
                // With 40 degrees at aspect 0.5 and 60 at 1.0, an aspect of 0.75 gives t = 0.5 and
                // 50 degrees. An aspect below the first entry gives a negative t, which the clamp
                // turns into 0, so the first pitch holds there.
                const Pitch& a = pitches[i - 1];
                const Pitch& b = pitches[i];
                const float t = std::clamp((aspect - a.aspect) / (b.aspect - a.aspect), 0.0f, 1.0f);
                degrees = a.degrees + (b.degrees - a.degrees) * t;
                break;
            }
    // The eye keeps its side of the apiary (below it, in front of it) and its distance.
    const float distance = glm::length(position - lookAt);
    const float pitch = glm::radians(degrees);
    // Only the distance comes from `position`; its direction is replaced. At 30 degrees and a
    // distance of 10 the eye lies about 8.66 below lookAt and 5 in front of it, with the same x.
    return lookAt + distance * glm::vec3(0.0f, -std::cos(pitch), std::sin(pitch));
}

// Returns an index, not a count. The comparison is strict, so the first of equals wins: hive
// counts 4, 8, 8 give 1. With no modes it returns 0, which is then not a valid index.
size_t GameContent::LargestMode() const {
    size_t largest = 0;
    for (size_t i = 1; i < modes.size(); ++i)
        if (modes[i].hiveCount > modes[largest].hiveCount) largest = i;
    return largest;
}

// On failure the result is empty and `error` holds the reason; on success `error` is left
// untouched.
std::optional<GameContent> GameContent::Parse(std::string_view text, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Reader in;
    GameContent content;
    if (const json* modes = in.Field(root, "modes", "modes.json")) ReadModes(in, *modes, content);
    if (const json* layout = in.Field(root, "layout", "modes.json")) ReadLayout(in, *layout, content);
    if (const json* camera = in.Field(root, "camera", "modes.json")) {
        content.camera.position = in.Point(*camera, "position", "camera");
        content.camera.lookAt = in.Point(*camera, "lookAt", "camera");
        content.camera.fieldOfView = static_cast<float>(in.Number(*camera, "fieldOfView", "camera"));
        if (const json* home = in.Field(*camera, "home", "camera")) ReadHome(in, *home, content.camera);
        content.camera.maxZoom = static_cast<float>(in.Number(*camera, "maxZoom", "camera"));
        // Both ends are allowed, so a maxZoom of exactly 1 passes.
        if (!(content.camera.maxZoom >= 1.0f && content.camera.maxZoom <= 20.0f))
            in.Fail("camera.maxZoom", "must be from 1 to 20");
    }
    if (const json* touch = in.Field(root, "touch", "modes.json")) {
        content.maxDoubleTapSeconds = static_cast<float>(in.Number(*touch, "maxDoubleTapSeconds", "touch"));
        if (!(content.maxDoubleTapSeconds > 0.0f && content.maxDoubleTapSeconds <= 2.0f))
            in.Fail("touch.maxDoubleTapSeconds", "must be above 0 and at most 2");
    }
    if (const json* popUps = in.Field(root, "coinPopUps", "modes.json"))
        ReadCoinPopUps(in, *popUps, content.coinPopUps);
    // This check compares two sections, so it runs only when both were read without a fault;
    // otherwise half-filled lists could lead to a misleading count.
    if (in.Ok()) CheckHiveSlots(in, content);
    if (!in.Ok()) {
        error = in.error;
        return std::nullopt;
    }
    return content;
}

// Returns nothing when the text is missing or does not parse, with `error` set in both cases. The
// prefix added to a parse error tells the reader which content it came from.
std::optional<GameContent> GameContent::Load(const TextResources& texts, std::string& error) {
    const std::optional<std::string> text = texts.Load("modes");
    if (!text) {
        error = "the content file \"modes.json\" is missing";
        return std::nullopt;
    }
    std::optional<GameContent> content = Parse(*text, error);
    if (!content) {
        error = "modes.json: " + error;
        return content;
    }
    // These are loaded only once the modes have parsed. Their loaders are not given `error`, so
    // this function reports no problem from them.
    content->offers = OfferContent::Load(texts);
    content->sounds = SoundContent::Load(texts);
    content->tutorial = TutorialContent::Load(texts);
    return content;
}

} // namespace buzz
