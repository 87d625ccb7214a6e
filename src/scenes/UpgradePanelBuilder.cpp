#include "scenes/UpgradePanelBuilder.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "presentation/UpgradeTapAnswers.h"
#include "progression/CurrencyManager.h"
#include "scenes/AnswerBubble.h"
#include "scenes/InterfacePieces.h"

#include <string>
#include <vector>

namespace buzz {

using namespace InterfaceStyle;

namespace {

// Rows are 1040 x 110 design units: title and level on the left, price, buy on the right.
UpgradeRow BuildRow(SceneObject& panel, std::string name, int index, std::string title, Listener buy) {
    constexpr float rowHeight = 112.0f;
    const float top = 1.0f - static_cast<float>(index) * 0.2f;
    SceneObject& row = UiKit::Panel(panel, std::move(name),
                                    Stretch{.min = {0.0f, top - 0.2f},
                                            .max = {1.0f, top},
                                            .insetMin = {20.0f, 6.0f},
                                            .insetMax = {20.0f, 6.0f}},
                                    RowColor);
    row.Get<Image>()->raycastTarget = false;
    return {
        .row = row,
        .title = UiKit::Label(row, "Title",
                              Box{.anchor = {0.0f, 0.5f}, .offset = {150.0f, 22.0f}, .size = {260.0f, 48.0f}},
                              std::move(title), 40.0f, Ink),
        .level = UiKit::Label(
            row, "Level", Box{.anchor = {0.0f, 0.5f}, .offset = {150.0f, -24.0f}, .size = {260.0f, 44.0f}},
            "", 32.0f, Ink),
        .price = UiKit::Label(row, "Price",
                              Box{.anchor = {1.0f, 0.5f}, .offset = {-390.0f, 0.0f}, .size = {220.0f, 60.0f}},
                              "", 44.0f, Ink),
        .buy = Action(
            row, "BuyButton",
            Box{.anchor = {1.0f, 0.5f}, .offset = {-140.0f, 0.0f}, .size = {220.0f, rowHeight - 30.0f}},
            "BUY", BuyColor, std::move(buy)),
        .tick = Tick(row, {1.0f, 0.5f}, {-140.0f, 0.0f}),
    };
}

struct AdExtras {
    Button& plus;
    Button& watchAd;
    Image& bar;
};

// The plant and flower rows: the icon is a buy button too, with a watch-ad button and a
// bar. Title, level and bar stack on the left; "+" (290..380), price (390..570) and AD
// (590..710) stand side by side before BUY.
AdExtras AddAdExtras(const UpgradeRow& row, Listener buy) {
    UiKit::RectOf(row.title.Object()).Place({0.0f, 0.5f}, {150.0f, 28.0f}, {260.0f, 44.0f});
    UiKit::RectOf(row.level.Object()).Place({0.0f, 0.5f}, {150.0f, -10.0f}, {260.0f, 30.0f});
    row.title.fontSize = 38.0f;
    row.level.fontSize = 30.0f;
    Button& plus = Action(row.row, "MainButton",
                          Box{.anchor = {0.0f, 0.5f}, .offset = {335.0f, 0.0f}, .size = {84.0f, 84.0f}}, "+",
                          Gold, std::move(buy));
    plus.Object().Add<Animator>();
    Button& ad = Action(row.row, "WatchAdButton",
                        Box{.anchor = {1.0f, 0.5f}, .offset = {-390.0f, 0.0f}, .size = {120.0f, 84.0f}}, "AD",
                        AdColor, nullptr);
    ad.Object().Add<Animator>();
    UiKit::RectOf(row.price.Object()).Place({0.0f, 0.5f}, {480.0f, 0.0f}, {180.0f, 60.0f});
    Image& bar =
        UiKit::Bar(row.row, "Bar",
                   Box{.anchor = {0.0f, 0.0f}, .offset = {150.0f, 16.0f}, .size = {240.0f, 12.0f}}, Gold);
    return {plus, ad, bar};
}

// A pulsing badge on the seam of the plant and flower rows, left of their bars.
SceneObject& BuildShakeBadge(SceneObject& panel) {
    SceneObject& shake = UiKit::Panel(
        panel, "ShakeImage", Box{.anchor = {0.0f, 0.2f}, .offset = {26.0f, 0.0f}, .size = {48.0f, 48.0f}},
        Colors::White, std::string(Picture::Alert));
    shake.Get<Image>()->raycastTarget = false;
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
        for (const Ref<Button>& extra : {currency.*entry.mainButton, currency.*entry.adButton})
            if (extra) answers.Watch(entry, *extra, bubble);
    }
}

} // namespace

UpgradePanel BuildUpgradePanel(SceneObject& main, CurrencyManager& currency) {
    const Ref<CurrencyManager> cm(&currency);
    SceneObject& panel = UiKit::Panel(main, "UpgradePanel",
                                      Stretch{.max = {1.0f, 0.0f}, .insetMax = {0.0f, -610.0f}}, PanelColor);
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
    currency.PlantPanelButton = currency.plantMainBtn->Object().Get<Animator>();
    currency.PlantButtonAnim = currency.flowerMainBtn->Object().Get<Animator>();
    return {panel, std::move(rows), BuildShakeBadge(panel)};
}

} // namespace buzz
