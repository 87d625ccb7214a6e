#include "scenes/UpgradePanelBuilder.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "presentation/MissingAmountLabels.h"
#include "presentation/UpgradeTapAnswers.h"
#include "progression/CurrencyManager.h"
#include "scenes/AnswerBubble.h"
#include "scenes/InterfacePieces.h"
#include "scenes/LivelyControls.h"

#include <string>
#include <vector>

namespace buzz {

using namespace InterfaceStyle;

namespace {

// Rows are RowWidth x RowHeight, one RowPitch apart, so buttons of neighbouring rows
// keep a thumb's spacing. Columns from the row's left edge: the plant and flower rows'
// "+" (14..146), title and level (162..430; the other rows start them at 24), the price
// on its tag (440..630), the watch-ad button (646..778) and BUY (808..1026).
constexpr float RowWidth = 1040.0f;
constexpr float RowPitch = 158.0f;
constexpr float RowHeight = RowPitch - 10.0f;
constexpr float PanelPadding = 8.0f;
constexpr float BuyCentre = 917.0f - RowWidth; // from the right edge
constexpr float AdCentre = 712.0f - RowWidth;

// Dark enough to read on the row.
constexpr Color ShortColor{0.6f, 0.1f, 0.08f, 1.0f};

// A box `width` units wide from `left` units along the row, its centre `y` above the
// row's middle line.
Box Column(float left, float width, float y, float height) {
    return Box{.anchor = {0.0f, 0.5f}, .offset = {left + width * 0.5f, y}, .size = {width, height}};
}

UpgradeRow BuildRow(SceneObject& panel, std::string name, int index, std::string title, Listener buy) {
    const float centre = PanelPadding + RowPitch * (static_cast<float>(index) + 0.5f);
    SceneObject& row = UiKit::Panel(
        panel, std::move(name),
        Box{.anchor = {0.5f, 1.0f}, .offset = {0.0f, -centre}, .size = {RowWidth, RowHeight}}, RowColor);
    row.Get<Image>()->raycastTarget = false;
    TextLabel& price = UiKit::Label(row, "Price", Column(440.0f, 190.0f, 16.0f, 76.0f), "", NumberText, Gold);
    // The tag under the digits keeps the red "MAX" as readable as a price.
    price.Object().Add<Image>().color = PriceTag;
    price.Object().Get<Image>()->raycastTarget = false;
    return {
        .row = row,
        .title =
            UiKit::Label(row, "Title", Column(24.0f, 406.0f, 30.0f, 48.0f), std::move(title), 40.0f, Ink),
        .level = UiKit::Label(row, "Level", Column(24.0f, 406.0f, -28.0f, 44.0f), "", MinText, Ink),
        .price = price,
        .missing =
            UiKit::Label(row, "Missing", Column(440.0f, 190.0f, -48.0f, 44.0f), "", MinText, ShortColor),
        .buy = Action(row, "BuyButton",
                      Box{.anchor = {1.0f, 0.5f}, .offset = {BuyCentre, 0.0f}, .size = {218.0f, MinTouch}},
                      "BUY", BuyColor, std::move(buy)),
        .tick = Tick(row, {1.0f, 0.5f}, {BuyCentre, 0.0f}),
    };
}

struct AdExtras {
    Button& plus;
    Button& watchAd;
    Image& bar;
};

// The plant and flower rows: the "+" icon is a buy button too, with a watch-ad button
// and a bar under the level.
AdExtras AddAdExtras(const UpgradeRow& row, Listener buy) {
    const auto place = [](TextLabel& label, const Box& box) {
        UiKit::RectOf(label.Object()).Place(box.anchor, box.offset, box.size);
    };
    place(row.title, Column(162.0f, 268.0f, 40.0f, 44.0f));
    place(row.level, Column(162.0f, 268.0f, -6.0f, 40.0f));
    Button& plus =
        Action(row.row, "MainButton", Column(14.0f, MinTouch, 0.0f, MinTouch), "+", Gold, std::move(buy));
    plus.Object().Add<Animator>();
    Button& ad = Action(row.row, "WatchAdButton",
                        Box{.anchor = {1.0f, 0.5f}, .offset = {AdCentre, 0.0f}, .size = glm::vec2(MinTouch)},
                        "AD", AdColor, nullptr);
    ad.Object().Add<Animator>();
    Image& bar = UiKit::Bar(row.row, "Bar", Column(226.0f, 204.0f, -48.0f, 16.0f), Gold);
    return {plus, ad, bar};
}

// A pulsing tag on the seam of the plant and flower rows (the last two), over their "+"
// buttons' corners: a plant or a flower can be bought.
SceneObject& BuildShakeBadge(SceneObject& panel, size_t rowCount) {
    const float seam = PanelPadding + RowPitch * static_cast<float>(rowCount - 1);
    SceneObject& shake = UiKit::Panel(
        panel, "ShakeImage", Box{.anchor = {0.0f, 1.0f}, .offset = {166.0f, -seam}, .size = {150.0f, 52.0f}},
        PriceTag);
    shake.Get<Image>()->raycastTarget = false;
    UiKit::Panel(shake, "Icon", Box{.anchor = {0.0f, 0.5f}, .offset = {26.0f, 0.0f}, .size = {40.0f, 40.0f}},
                 Colors::White, std::string(Picture::Alert))
        .Get<Image>()
        ->raycastTarget = false;
    UiKit::Label(shake, "Text", Stretch{.insetMin = {48.0f, 0.0f}}, "Grow!", MinText, Gold);
    shake.Add<Animator>().SetBool(AnimatorFlag::Play, true);
    shake.SetActive(false);
    return shake;
}

// Every button of a row that buys or pays shakes and answers while it is dimmed.
void AnswerDimmedTaps(const std::vector<UpgradeRow>& rows, CurrencyManager& currency, SceneObject& panel) {
    UpgradeTapAnswers& answers = panel.Add<UpgradeTapAnswers>();
    answers.panel = &currency;
    for (const UpgradeEntry& entry : CurrencyManager::UpgradeRows) {
        const UpgradeRow& row = rows[entry.Index()];
        // On the row's top edge above its buy button.
        FeedbackLabel& bubble = AnswerBubble(
            row.row, Box{.anchor = {1.0f, 1.0f}, .offset = {-230.0f, 0.0f}, .size = {420.0f, 64.0f}});
        row.buy.Object().Add<Animator>();
        answers.Watch(entry, row.buy, bubble);
        if (!entry.HasExtras()) continue;
        if (Button* plus = (currency.*entry.mainButton).Get()) answers.Watch(entry, *plus, bubble);
        if (Button* ad = (currency.*entry.adButton).Get()) answers.Watch(entry, *ad, bubble, true);
    }
}

} // namespace

UpgradePanel BuildUpgradePanel(SceneObject& main, CurrencyManager& currency) {
    const Ref<CurrencyManager> cm(&currency);
    const float height =
        PanelPadding * 2.0f + RowPitch * static_cast<float>(CurrencyManager::UpgradeRows.size());
    SceneObject& panel = UiKit::Panel(main, "UpgradePanel",
                                      Stretch{.max = {1.0f, 0.0f}, .insetMax = {0.0f, -height}}, PanelColor);
    std::vector<UpgradeRow> rows;
    rows.reserve(CurrencyManager::UpgradeRows.size());
    for (const UpgradeEntry& entry : CurrencyManager::UpgradeRows)
        rows.push_back(BuildRow(panel, std::string(entry.name), static_cast<int>(entry.Index()),
                                std::string(entry.title), Call(cm, entry.purchase)));
    for (const UpgradeEntry& entry : CurrencyManager::UpgradeRows) {
        const UpgradeRow& row = rows[entry.Index()];
        UpgradeRowHandles handles{
            .price = &row.price, .level = &row.level, .buy = &row.buy, .tick = &row.tick};
        if (entry.HasExtras()) {
            const AdExtras extras = AddAdExtras(row, Call(cm, entry.purchase));
            handles.main = &extras.plus;
            handles.ad = &extras.watchAd;
            handles.bar = &extras.bar;
        }
        currency.WireUpgradeRow(entry, handles);
    }
    AnswerDimmedTaps(rows, currency, panel);
    for (const UpgradeRow& row : rows)
        AddShine(row.buy);
    MissingAmountLabels& missing = panel.Add<MissingAmountLabels>();
    missing.panel = cm;
    for (const UpgradeEntry& entry : CurrencyManager::UpgradeRows)
        missing.Watch(entry, rows[entry.Index()].missing);
    currency.PlantPanelButton = currency.plantMainBtn->Object().Get<Animator>();
    currency.PlantButtonAnim = currency.flowerMainBtn->Object().Get<Animator>();
    SceneObject& shake = BuildShakeBadge(panel, rows.size());
    currency.PlantShakeImage = &shake;
    return {panel, std::move(rows), shake};
}

} // namespace buzz
