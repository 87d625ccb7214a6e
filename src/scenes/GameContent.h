// What content/modes.json holds: per mode its name, colours, hive count, level goal and
// caps; the shared apiary layout; the camera. Read once per application start; a bad or
// missing file gives an error text, never a half-read record.
#pragma once
#include "platform/Color.h"
#include "scenes/OfferContent.h"
#include "scenes/SoundContent.h"
#include "scenes/TutorialContent.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class TextResources;

struct GameContent {
    /// One picture of a mode's surroundings: the art drawn, where it stands and how big it is
    /// (world units; it faces the camera).
    struct Scenery {
        std::string art;
        glm::vec3 position{0.0f};
        glm::vec2 size{1.0f};
    };
    struct Mode {
        std::string name;
        /// The little view of the mode's place on its card.
        std::string picture;
        /// Hive points of the mode; the bee capacity is half of it.
        int hiveCount = 0;
        /// Experience level needed to leave the mode.
        int levelGoal = 1;
        int earningMaxLevel = 1;
        float speedMaxLevel = 1.0f;
        Color background{1.0f}, ground{1.0f}, plantStand{1.0f}, hanger{1.0f}, roller{1.0f};
        /// What stands around this apiary only, hung under its surroundings.
        std::vector<Scenery> scenery;
    };
    struct Plant {
        bool left = true;
        glm::vec3 position{0.0f};
    };
    /// A point per side.
    struct Sides {
        glm::vec3 left{0.0f}, right{0.0f};
    };
    struct SideLists {
        std::vector<glm::vec3> left, right;
    };
    struct JarLine {
        glm::vec3 entry{0.0f}, fill{0.0f}, exit{0.0f};
        /// Jar movement per frame during a change, world units.
        float fracJourney = 0.15f;
        std::vector<glm::vec3> coinSpawns;
        /// Seconds a honey drop takes from its hive to the jar.
        float dropFlightSeconds = 0.8f;
    };
    struct Camera {
        glm::vec3 position{0.0f, 0.0f, 40.0f};
        glm::vec3 lookAt{0.0f};
        /// Vertical field of view, degrees.
        float fieldOfView = 60.0f;
        /// How high the eye looks down on the apiary for a shape of the room the interface leaves.
        struct Pitch {
            /// The room's width over its height.
            float aspect = 1.0f;
            /// Angle of the eye above the apiary's plane, degrees.
            float degrees = 30.0f;
        };
        /// Share of the room between the interface's top and bottom left free around the apiary.
        float margin = 0.02f;
        /// Deepest zoom of the player's pinch: home's view height over the narrowest view's.
        float maxZoom = 5.8f;
        /// By rising aspect; a taller room looks at the apiary more face on, so its height
        /// uses the room. Empty: the eye stays where `position` puts it.
        std::vector<Pitch> pitches;

        /// Where the eye stands for a room of this shape: as far from `lookAt` as
        /// `position`, at the pitch the table gives (between its entries, in proportion).
        glm::vec3 EyeFor(float aspect) const;
    };

    /// How the queens hover: each within `reach` of her layout place, each way.
    struct QueenDrift {
        glm::vec3 reach{0.0f};
        /// Seconds of one drift, and of the pause after it.
        float seconds = 2.0f, pauseSeconds = 1.5f;
    };
    /// The bonus bee that flies by now and then and can be tapped.
    struct ExtraBee {
        std::vector<glm::vec3> route;
        /// World units per second along the route.
        float speed = 4.0f;
        /// Seconds between two flights.
        float everySeconds = 30.0f;
    };
    /// Coins that fly to the money counter where coins are earned in a lump.
    struct CoinPopUps {
        /// Coins of one pop-up.
        int coins = 6;
        /// Slowest flight, design units per second.
        float speed = 1500.0f;
        /// Seconds the first coin waits hidden, and between two coins setting out.
        float delaySeconds = 0.5f, staggerSeconds = 0.06f;
        /// Seconds from a coin's start until it is taken out.
        float lifeSeconds = 5.0f;
        /// Radius the coins start scattered in, and a coin's size, design units.
        float spread = 120.0f, size = 72.0f;
    };

    std::vector<Mode> modes;
    std::vector<Plant> plants;
    /// Offsets of a plant's three flower places; place 0 shows with the plant.
    std::vector<glm::vec3> flowerPlaces;
    SideLists centers, backCenters;
    std::vector<std::vector<glm::vec3>> routes;
    Sides spawnPoints, hatchPoints, queens;
    QueenDrift queenDrift;
    ExtraBee extraBee;
    /// Hive places of each side, handed to the modes in order.
    SideLists hiveSlots;
    JarLine jarLine;
    /// Height (world y, in the apiary's plane) where the ground meets the sky.
    float groundLine = 0.0f;
    Camera camera;
    CoinPopUps coinPopUps;
    /// The longest pause between two taps of a series that makes the bees hurry, seconds.
    float maxDoubleTapSeconds = 0.3f;
    /// From content/offers.json.
    OfferContent offers;
    /// From content/sounds.json.
    SoundContent sounds;
    /// From content/tutorial.json.
    TutorialContent tutorial;

    /// Number of plants the game can plant.
    static constexpr int PlantCount = 18;

    /// Hive point `h` of a mode: bee h/2 sits on the left when even, on the right when odd.
    glm::vec3 HivePosition(int h) const;
    size_t LargestMode() const;

    /// Parses a modes text; on failure nothing, and `error` says what and where.
    static std::optional<GameContent> Parse(std::string_view text, std::string& error);
    /// Loads the text resources "modes", "offers", "sounds" and "tutorial".
    static std::optional<GameContent> Load(const TextResources& texts, std::string& error);
};

} // namespace buzz
