/*
 * Builds one button per mode from a template and shows on each how far that mode has come, from
 * the stored bee counts and unlock flags. BuildTimeDelay makes the copies and connects their
 * clicks; ModeDataSetFunction later redraws the same copies through ShowMode. A click stores the
 * chosen mode in ProcessManager::CurrentMode and loads the loading scene a second later. The
 * number of modes and their capacities come from ProcessManager's hive list, so without that
 * manager no button is made.
 */
#include "progression/ModeSelectDetail.h"

#include "apiary/ProcessManager.h"
#include "money/StoredRanges.h"
#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "progression/Controls.h"
#include "progression/ModeDetail.h"

namespace buzz {

using namespace Controls;

namespace {

int ModeCount() {
    return ProcessManager::Instance ? static_cast<int>(ProcessManager::Instance->hiveclass.size()) : 0;
}

// Two hive points make room for one bee, rounded down: 12 points give 6, and 13 also give 6. An
// unknown mode has capacity 0, which ShowMode must not divide by.
int CapacityOf(int mode) {
    if (!ProcessManager::Instance || mode < 0 || mode >= ModeCount()) return 0;
    return static_cast<int>(ProcessManager::Instance->hiveclass[mode].HivePoints.size()) / 2;
}

Button* BackgroundButton(const ModeDetail& detail) {
    return detail.BGImage ? detail.BGImage->Object().Get<Button>() : nullptr;
}

void ShowLoadingBar(const Ref<SceneObject>& panel) {
    BUZZ_ASSERT(panel, "the scene gives the mode selection its loading panel");
    if (!panel) return;
    panel->SetActive(true);
    SceneObject* bar = panel->FindChild("LoadingBarBG/Image");
    // A fixed half-filled bar; nothing here moves it with the actual loading.
    if (Image* image = bar ? bar->Get<Image>() : nullptr) image->SetFillAmount(0.5f);
}

} // namespace

void ModeSelectDetail::OnStart() {
    StartSequence(BuildTimeDelay(), "BuildTimeDelay");
}

// Built 3 s in, after the start sequence (2 s in) has stored mode 0's unlock at the
// first start of the game.
Sequence ModeSelectDetail::BuildTimeDelay() {
    co_await Wait(3.0);
    if (!ModeObject) {
        Log::Warning("The mode selection screen has no button template");
        co_return;
    }
    // The holder is optional: without one the copies are made at the template's own place and get
    // no new parent.
    SceneObject* holder = canvasPosition.Get();
    for (int i = 0; i < ModeCount(); ++i) {
        SceneObject& copy =
            holder ? GetWorld().Copy(ModeObject, holder->transform.Position(), holder->transform.Rotation())
                   : GetWorld().Copy(ModeObject);
        if (holder) copy.SetParent(holder, false);
        // Each copy is shifted from its own anchored position by its index, so mode 0 stays put
        // and mode 2 sits two steps along.
        if (auto* rect = copy.Get<UiRect>())
            rect->SetAnchoredPosition(rect->AnchoredPosition() + ButtonStep * static_cast<float>(i));
        // The click handler reads this number when the button is tapped, so it decides which mode
        // gets loaded.
        if (auto* detail = copy.GetInChildren<ModeDetail>()) detail->ModeID = i;
        Btn.emplace_back(copy);
        ShowMode(i, copy, false);
    }
    buttonsMade.Announce();
}

// A button's index in Btn is its mode number. Before the buttons are built the list is empty and
// the call does nothing.
void ModeSelectDetail::ModeDataSetFunction() {
    for (std::size_t i = 0; i < Btn.size(); ++i)
        if (Btn[i]) ShowMode(static_cast<int>(i), *Btn[i], true);
}

// Draws one button from the stored state. With `refresh` false it also connects the click; with
// true it writes the mode's name instead and leaves the listeners alone.
void ModeSelectDetail::ShowMode(int i, SceneObject& button, bool refresh) {
    ModeDetail* detail = button.GetInChildren<ModeDetail>();
    if (!detail) {
        Log::Warning("A mode button has no ModeDetail");
        return;
    }
    PreferenceStore& store = Application::Current()->Preferences();
    const int bees = StoredRanges::GetInt(store, "beeCount" + std::to_string(i), 0);
    const int capacity = CapacityOf(i);
    const float share = capacity == 0 ? 0.0f : static_cast<float>(bees) / static_cast<float>(capacity);
    // The exact comparison holds because equal whole numbers divide to exactly 1: 6 bees of 6 are
    // complete, 5 of 6 are not. A capacity of 0 gives share 0 and so never counts as complete.
    const bool complete = share == 1.0f;
    // A mode with no stored flag falls back to 0 and shows as locked.
    const bool unlocked = StoredRanges::GetInt(store, "UnlockMode" + std::to_string(i), 0) == 1;
    Button* background = BackgroundButton(*detail);

    SetText(detail->ModeNumberText, std::to_string(i + 1));
    if (!unlocked) {
        if (detail->BGImage) detail->BGImage->picture = LockedSprite;
        if (background) background->interactable = false;
        SetObjectActive(detail->WorkerText, false);
        SetObjectActive(detail->ModeNameText, false);
        SetObjectActive(detail->FillBar, false);
        SetObjectActive(detail->ShapeFillBar, false);
        SetActive(detail->SelectedImage, false);
        SetActive(detail->UncompleteIcon, true);
        return;
    }
    SetActive(detail->SelectedImage, i == ProcessManager::CurrentMode);
    SetActive(detail->UncompleteIcon, !complete);
    SetObjectActive(detail->ShapeFillBar, complete);
    // The scene may fill fewer entries than there are modes, so the index is checked before the
    // picture is read.
    if (detail->ShapeFillBar && static_cast<std::size_t>(i) < modeSelect.size())
        detail->ShapeFillBar->picture = modeSelect[i].ModeImage;
    SetFill(detail->FillBar, share);
    if (background) background->interactable = true;
    if (detail->BGImage) detail->BGImage->picture = UnlockSprite;
    SetText(detail->WorkerText, std::to_string(bees) + " / " + std::to_string(capacity));
    if (refresh) {
        if (static_cast<std::size_t>(i) < modeSelect.size())
            SetText(detail->ModeNameText, modeSelect[i].ModeName);
        Log::Info("fillAmount" + NumberFormat::FloatText(share));
        return;
    }
    // Prefers a button on the copy itself and falls back to the one on the background image.
    Button* own = button.Get<Button>();
    if (!own) own = background;
    if (!own) return;
    // Cleared first so that one tap leads to one mode change, whatever listeners the button
    // already had.
    own->RemoveAllListeners();
    own->AddListener([self = Ref<ModeSelectDetail>(this), target = Ref<ModeDetail>(detail)] {
        // Both handles are tested at the tap, so a click after either object is gone does nothing.
        if (self && target) self->ModeChangeFunction(target->ModeID);
    });
}

// The number is checked before anything changes, so a bad one leaves the current mode and the
// screen as they were. With 4 modes, 0 to 3 are accepted.
void ModeSelectDetail::ModeChangeFunction(int ID) {
    Log::Info("You have clicked the button!");
    if (ID < 0 || ID >= ModeCount()) {
        Log::Warning("No mode " + std::to_string(ID) + " to load");
        return;
    }
    ShowLoadingBar(LoadingPanel);
    ProcessManager::CurrentMode = ID;
    StartSequence(LoadModeTimeDelay(), "LoadModeTimeDelay");
}

Sequence ModeSelectDetail::LoadModeTimeDelay() {
    // The wait keeps the loading panel on screen for a second before the scene is replaced.
    co_await Wait(1.0);
    GetWorld().LoadScene("CLoadingScene");
}

} // namespace buzz
