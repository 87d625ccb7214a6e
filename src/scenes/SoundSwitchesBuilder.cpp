/*
 * Builds three toggle buttons and ties them to the sound manager in both directions: a press calls
 * the manager's own flip function, and the manager receives each button's image as the icon it can
 * change. Switch does this for one column; the three calls differ only in names, function and icon
 * field.
 */
#include "scenes/SoundSwitchesBuilder.h"

#include "platform/Image.h"
#include "presentation/SoundScript.h"
#include "scenes/InterfacePieces.h"

#include <algorithm>

namespace buzz {

using namespace InterfaceStyle;

namespace {

/// Width of one switch with its name; the row holds three side by side.
constexpr float SwitchWidth = (SoundSwitchesSize.x - 2.0f * MinGap) / 3.0f;
constexpr float IconSize = 150.0f;

SceneObject& Switch(SceneObject& row, int column, std::string name, std::string caption,
                    Ref<SoundScript> sound, void (SoundScript::*flip)(), Ref<Image>& icon) {
    // Column 1 stands in the middle. The outer edges fall at 1.5 * SwitchWidth + MinGap = 354 on
    // either side, which is exactly the row's 708.
    const float x = (static_cast<float>(column) - 1.0f) * (SwitchWidth + MinGap);
    SceneObject& button = UiKit::Panel(row, std::move(name),
                                       Box{.anchor = {0.5f, 1.0f},
                                           .offset = {x, -IconSize * 0.5f},
                                           .size = glm::vec2(std::max(IconSize, MinTouch))},
                                       Colors::White);
    Button& press = button.Add<Button>();
    AddClickSound(press);
    press.AddListener(Call(sound, flip));
    // `icon` is a field of the manager itself, so this assignment is what hands the image over.
    icon = button.Get<Image>();
    // `name` was moved into the panel, so the label's name is made from the button's.
    UiKit::Label(row, button.name + "Label",
                 Box{.anchor = {0.5f, 1.0f}, .offset = {x, -IconSize - 40.0f}, .size = {SwitchWidth, 56.0f}},
                 std::move(caption), MinText + 4.0f, Colors::White);
    return button;
}

} // namespace

SoundSwitches BuildSoundSwitches(SceneObject& row, SoundScript& sound) {
    const Ref<SoundScript> manager(&sound);
    SceneObject& soundButton =
        Switch(row, 0, "SoundButton", "SOUND", manager, &SoundScript::SoundFunction, sound.SoundIcon);
    SceneObject& musicButton =
        Switch(row, 1, "MusicButton", "MUSIC", manager, &SoundScript::MusicFunction, sound.MusicIcon);
    SceneObject& vibrationButton = Switch(row, 2, "VibrationButton", "VIBRATION", manager,
                                          &SoundScript::VibrationFunction, sound.VibrationIcon);
    return {soundButton, musicButton, vibrationButton};
}

} // namespace buzz
