/*
 * Mirrors the manager's PerHeadEarnMultiply in a label: the start writes it once, and later frames
 * rewrite it only when it differs from shown_, the factor last written.
 */
#include "boosters/CoinFactorLabel.h"

#include "apiary/ProcessManager.h"
#include "platform/Assert.h"
#include "platform/TextLabel.h"

#include <string>

namespace buzz {

void CoinFactorLabel::Write(int factor, TextLabel& label) {
    label.text = factor > 1 ? "x" + std::to_string(factor) : std::string();
}

void CoinFactorLabel::OnStart() {
    Show();
}

void CoinFactorLabel::OnFrame() {
    if (ProcessManager::Instance && ProcessManager::Instance->PerHeadEarnMultiply != shown_) Show();
}

void CoinFactorLabel::Show() {
    BUZZ_ASSERT(label, "the coin factor label is not wired");
    // With no manager the factor counts as 1, which Write turns into empty text.
    shown_ = ProcessManager::Instance ? ProcessManager::Instance->PerHeadEarnMultiply : 1;
    if (TextLabel* text = label.Get()) Write(shown_, *text);
}

} // namespace buzz
