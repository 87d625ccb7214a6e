// Advances every tween of the world each frame (after timed sequences) and drops the
// tweens of removed objects. Game code starts tweens through Tween, not this class.
#pragma once
#include "platform/Ease.h"
#include "platform/World.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace buzz {

class TweenSystem : public WorldSystem {
  public:
    enum class Kind { Scale, Punch, MoveWorld, MoveWorldY, MoveLocal };

    explicit TweenSystem(World& world) { (void)world; }
    Phase FramePhase() const override { return Phase::Advance; }
    void Step(double deltaSeconds) override;
    void Forget(SceneObject& object) override;

    /// Starts a tween, replacing the object's running one of the same property. Returns its
    /// id, or 0 when it took effect at once (no time to run).
    uint64_t Start(SceneObject& object, Kind kind, const glm::vec3& value, float seconds, int vibrato = 0,
                   float elasticity = 0.0f);
    void KillAll(SceneObject& object);
    void Kill(uint64_t id);
    bool IsActive(uint64_t id) const;
    void SetOnComplete(uint64_t id, std::function<void()> call);
    void SetEase(uint64_t id, Ease ease);
    void SetDelay(uint64_t id, float seconds);
    size_t ActiveCount() const;

  private:
    struct Entry {
        uint64_t id = 0;
        SceneObject* object = nullptr;
        Kind kind = Kind::Scale;
        glm::vec3 from{0.0f};
        glm::vec3 value{0.0f}; ///< end value, or the punch
        float seconds = 0.0f;
        float delay = 0.0f;
        double elapsed = 0.0;
        bool begun = false;
        bool done = false;
        Ease ease = Ease::OutQuad;
        int vibrato = 0;
        float elasticity = 0.0f;
        std::function<void()> onComplete;
    };
    static bool SameProperty(Kind a, Kind b);
    static glm::vec3 Current(const Entry& entry);
    static void Apply(const Entry& entry, float progress);
    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

} // namespace buzz
