// Carries a honey drop from the hive where a bee left it into the jar's trigger volume,
// arriving after TravelTime seconds wherever the hive stands. BuildDrop fills the drop
// template: a small honey-coloured sphere with a volume tagged "Honey".
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <glm/glm.hpp>

namespace buzz {

class FillJarScript;

class HoneyDropMover : public Behaviour {
  public:
    /// Seconds from the hive to the jar. Default 0.8.
    float TravelTime = 0.8f;
    /// The jar the drop is made for; without one (or while it is hidden) the drop heads for
    /// the first jar shown.
    Ref<FillJarScript> jar;

    /// Fills a drop template's root (tag "Honey", a sphere volume, a shape, this mover).
    static void BuildDrop(SceneObject& root);

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    /// Where the drop heads: the centre of the jar's trigger volume.
    glm::vec3 JarPoint() const;

    Ref<FillJarScript> headingFor_;
    float speed_ = 0.0f;
};

} // namespace buzz
