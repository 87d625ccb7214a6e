/*
 * Lays out both pages of the settings window at once, as siblings in the same window, and switches
 * between them by activating one list of objects and deactivating the other. The buttons come
 * first, then the two page lists, then the listeners that need those lists. The reset question is
 * made last and belongs to neither list. What is returned is a set of references to the objects,
 * so that the caller can wire or fill them further.
 */
#include "scenes/SettingsBuilder.h"

#include "platform/Application.h"
#include "platform/ReducedMotion.h"
#include "platform/TextLabel.h"
#include "presentation/LargeTextScript.h"
#include "progression/CurrencyManager.h"
#include "scenes/InterfacePieces.h"
#include "scenes/SettingSwitch.h"
#include "scenes/SoundSwitchesBuilder.h"
#include "services/AdServiceManager.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// The ad manager lives across scenes and may come later than the settings' buttons.
Listener CallAds(void (AdServiceManager::*operation)()) {
    // The manager is looked up at each tap, not when the listener is made, so the build needs no
    // ad manager yet.
    return [operation] {
        AdServiceManager* ads = AdServiceManager::Instance();
        BUZZ_ASSERT(ads, "the run has its ad manager before a settings button can be tapped");
        if (ads) (ads->*operation)();
    };
}

using Page = std::vector<Ref<SceneObject>>;

// Shows one page of the window and hides the other.
Listener Turn(Page show, Page hide) {
    return [show = std::move(show), hide = std::move(hide)] {
        // Hiding comes before showing, so an object listed on both pages would end up shown. A Ref
        // whose object is gone is skipped.
        for (const Ref<SceneObject>& object : hide)
            if (object) object->SetActive(false);
        for (const Ref<SceneObject>& object : show)
            if (object) object->SetActive(true);
    };
}

// Rows of the window from its middle, design units; the title stands above the first.
constexpr float RowWidth = 780.0f;
constexpr glm::vec2 HalfButton{370.0f, 150.0f};
// (370 + 30) / 2 = 200, so a pair of half buttons centred at -200 and +200 leaves a gap of 30 and
// spans 770, just inside RowWidth.
constexpr float HalfOffset = (HalfButton.x + 30.0f) * 0.5f;
constexpr glm::vec2 WideButton{600.0f, 140.0f};

SceneObject& Heading(SceneObject& settings, std::string name, float y, std::string text) {
    return UiKit::Label(settings, std::move(name), Box{.offset = {0.0f, y}, .size = {RowWidth, 56.0f}},
                        std::move(text), 44.0f, Caption)
        .Object();
}

} // namespace

Settings BuildSettings(SceneObject& settings, const SettingsWiring& wiring) {
    // The first page.
    SceneObject& soundHeading = Heading(settings, "SoundHeading", 350.0f, "Sound");
    // The page lists hold this group and not the single switches, so turning the page hides or
    // shows the whole row through its parent.
    SceneObject& soundSwitches =
        UiKit::Group(settings, "SoundSwitches", Box{.offset = {0.0f, 195.0f}, .size = SoundSwitchesSize});
    BuildSoundSwitches(soundSwitches, wiring.sound);
    SceneObject& accessHeading = Heading(settings, "AccessibilityHeading", 40.0f, "Accessibility");
    // The switch has nobody to tell: the flip only stores the value, and isOn asks ReducedMotion
    // again for the redraw.
    Button& reducedMotion = SwitchButton(settings, "ReducedMotionButton",
                                         Box{.offset = {-HalfOffset, -90.0f}, .size = HalfButton},
                                         {.key = ReducedMotion::Key,
                                          .caption = "LESS MOTION",
                                          .isOn = [] { return ReducedMotion::IsOn(); },
                                          .changed = nullptr});
    // SwitchButton calls Apply after the new value is stored and saved, so Apply can read the
    // setting from the preferences.
    Button& largeText =
        SwitchButton(settings, "LargeTextButton", Box{.offset = {HalfOffset, -90.0f}, .size = HalfButton},
                     {.key = LargeTextScript::Key,
                      .caption = "LARGER TEXT",
                      .isOn = [] { return LargeTextScript::IsOn(Application::Current()->Preferences()); },
                      .changed = Call(wiring.largeText, &LargeTextScript::Apply)});
    Button& more = Action(settings, "MoreButton", Box{.offset = {0.0f, -300.0f}, .size = WideButton}, "MORE",
                          AdColor, nullptr);

    // The More page.
    Button& rateUs =
        Action(settings, "RateUsButton", Box{.offset = {-HalfOffset, 300.0f}, .size = HalfButton}, "RATE US",
               BuyColor, CallAds(&AdServiceManager::RateUs));
    Button& moreFun =
        Action(settings, "MoreFunButton", Box{.offset = {HalfOffset, 300.0f}, .size = HalfButton},
               "MORE GAMES", AdColor, CallAds(&AdServiceManager::MoreFun));
    SceneObject& statisticsRow =
        UiKit::Group(settings, "StatisticsRow", Box{.offset = {0.0f, 125.0f}, .size = {RowWidth, 150.0f}});
    // The default Stretch makes the button follow its row, so the row's box alone sets the place
    // and size. The listener takes the address of the panel itself and not of the wiring, which
    // may be gone by the time of a tap.
    Button& statistics = Action(statisticsRow, "StatisticsButton", Stretch{}, "STATISTICS", BuyColor,
                                SetShown(&wiring.statistics, true));
    // Nothing is put into this row here; it takes part in the page turns and is handed back as
    // backupRow.
    SceneObject& backupRow =
        UiKit::Group(settings, "BackupRow", Box{.offset = {0.0f, -50.0f}, .size = {RowWidth, 150.0f}});
    Button& reset = Action(settings, "ResetButton", Box{.offset = {0.0f, -225.0f}, .size = WideButton},
                           "RESET GAME", CloseColor, nullptr);
    Button& back = Action(settings, "BackButton", Box{.offset = {0.0f, -410.0f}, .size = WideButton}, "BACK",
                          AdColor, nullptr);

    // A control added to the window has to go into one of these two lists, or it stays visible on
    // both pages.
    const Page first{&soundHeading,           &soundSwitches,      &accessHeading,
                     &reducedMotion.Object(), &largeText.Object(), &more.Object()};
    const Page second{&rateUs.Object(), &moreFun.Object(), &statisticsRow,
                      &backupRow,       &reset.Object(),   &back.Object()};
    // These listeners can only be added now: each needs both lists, and the lists need every
    // button, MORE and BACK among them.
    more.AddListener(Turn(second, first));
    back.AddListener(Turn(first, second));
    // The window starts on its first page, so the second is hidden once here without waiting for a
    // turn.
    for (const Ref<SceneObject>& object : second)
        object->SetActive(false);
    // Closed on either page, the window opens again on its first.
    const Listener close = SetShown(&settings, false), toFirst = Turn(first, second);
    // The handler copies both listeners, because the locals end with this function while the cross
    // stays in use.
    CloseButton(settings, [close, toFirst] {
        toFirst();
        close();
    });

    // Made after the settings' own buttons so it lies over them.
    constexpr glm::vec2 confirmSize{760.0f, 520.0f};
    // Being in neither page list, the question isn't touched by a page turn; only its own
    // listeners and its parent window decide whether it is seen.
    SceneObject& confirm = Modal(settings, "ResetConfirm", "Reset all progress?", confirmSize);
    UiKit::Label(confirm, "Warning", Box{.offset = {0.0f, 50.0f}, .size = {640.0f, 60.0f}},
                 "Every apiary starts over.", 40.0f);
    // It has the same name as the More page's button but sits under ResetConfirm, so the two paths
    // differ. This is the one that calls CurrencyManager::Reset.
    Action(confirm, "ResetButton", Box{.offset = {-170.0f, -120.0f}, .size = {300.0f, 130.0f}}, "RESET",
           CloseColor, Call(Ref<CurrencyManager>(&wiring.currency), &CurrencyManager::Reset));
    Action(confirm, "CancelButton", Box{.offset = {170.0f, -120.0f}, .size = {300.0f, 130.0f}}, "CANCEL",
           BuyColor, SetShown(&confirm, false));
    // The page's own reset button does no more than open the question.
    reset.AddListener(SetShown(&confirm, true));
    return {.rateUsButton = rateUs.Object(),
            .moreFunButton = moreFun.Object(),
            .resetButton = reset.Object(),
            .resetConfirm = confirm,
            .soundSwitches = soundSwitches,
            .reducedMotionButton = reducedMotion.Object(),
            .largeTextButton = largeText.Object(),
            .moreButton = more.Object(),
            .statisticsRow = statisticsRow,
            .statisticsButton = statistics.Object(),
            .backupRow = backupRow,
            .backButton = back.Object()};
}

} // namespace buzz
