// Shows on a mode card the little view of that mode's place, from the mode the card
// stands for; locked cards too, so the player sees where the next apiary stands.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace buzz {

class Image;

class ModePlacePicture : public Behaviour {
  public:
    /// Picture names in mode order.
    std::vector<std::string> pictures;
    /// The image to fill.
    Ref<Image> image;

  protected:
    // The card's mode is known once it is copied, before the screen first shows it.
    void OnStart() override;
};

} // namespace buzz
