/*
 * Shows a placed manager in the review with the line's level and income, and lets a ready ability
 * be fired. Init should come before SetView, because the level text is read from the controllers
 * it stores. SetView stores the settings first; the timer check, the look, the ability block and
 * the level text then work from them. A delayed call follows the timer until it is ready, and new
 * settings, emptying or destruction kill it.
 */
#include "screens/Managers/ManagerBannerReview.h"

#include <cmath>

#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/NumberCulture.h"
#include "core/TextLocalizer.h"
#include "platform/ui/RectTransform.h"
#include "production/IProductionController.h"
#include "production/Managers/ManagerController.h"

namespace Windows::Managers {

using Utility::Datas::BigIntegerWrapper;

void ManagerBannerReview::Init(std::function<void()> activateCallback, IProductionController* minesController, IProductionController* liftController,
                               IProductionController* tradeController) {
    m_ActivateClickCallback = std::move(activateCallback);
    m_MinesController = minesController;
    m_LiftController = liftController;
    m_TradeController = tradeController;
    engine::Ref<ManagerBannerReview> self(this);
    if (auto* block = info_block.Get())
        block->Init([self] {
            if (self) self->ListenActivate();
        });
}

void ManagerBannerReview::SetView(std::shared_ptr<ManagerViewSettings> settings, const LineKey& lineKey) {
    if (!settings) return DebugExtension::LogError(*this, "ManagerBannerReview.SetView >>> viewSettings == null");
    // The pending call was timed for the previous manager's timer, so it goes before the settings
    // change.
    if (update_tween) update_tween->Kill();
    m_LineKey = lineKey;
    m_ViewSettings = settings;
    if (auto* block = info_block.Get()) block->GetGameObject()->SetActive(true);
    // Comes after m_ViewSettings is set, since it reads the timer from there.
    ValidateButton();
    ApplyView(settings.get());
    if (auto* block = info_block.Get()) block->SetState(settings);
    SetInfo();
    ShowInfoButton(m_InfoButton.Get(), *settings);
    if (auto* back = banner_back.Get()) back->GetGameObject()->SetActive(true);
}

// Re-arms itself through the delayed call for as long as the timer is not ready. The chain ends
// when the timer is ready or the card has no settings or timer.
void ManagerBannerReview::ValidateButton() {
    IManagerTimer* timer = m_ViewSettings ? m_ViewSettings->Timer() : nullptr;
    if (!timer || timer->Ready()) return;
    engine::Ref<ManagerBannerReview> self(this);
    // The extra 0.2 lets the timer pass its end before it is read again: with 10 seconds left the
    // check runs after 10.2.
    update_tween = tween::Tween::DelayedCall(
        timer->GetTimeLeft() + 0.2f,
        [self] {
            if (self) self->ValidateButton();
        },
        false);
    update_tween->SetTarget(GetGameObject());
}

void ManagerBannerReview::ListenActivate() {
    ValidateButton();
    IManagerTimer* timer = m_ViewSettings ? m_ViewSettings->Timer() : nullptr;
    // A tap before the ability is ready, or on a card without a timer, fires nothing.
    if (!timer || !timer->Ready()) return;
    if (m_ActivateClickCallback) m_ActivateClickCallback();
    // The review is built anew with the ability running.
    if (auto* managers = ManagerController::Instance()) managers->SetReviewWindow();
}

// Levels and shaft ids count from 0 but are shown from 1: level 9 on shaft id 2 fills the shaft
// text with 3 and 10. The lift and trade texts take the level alone, so id is ignored there.
std::string ManagerBannerReview::LevelText(int level, ProductionGroup group, int id) {
    switch (group) {
        case ProductionGroup::Mine:
            return CompositeFormat::Format(TextLocalizer::Localize("MineOverview_Status_MineShaft"), {std::to_string(id + 1), std::to_string(level + 1)});
        case ProductionGroup::Lift: return CompositeFormat::Format(TextLocalizer::Localize("MineOverview_Status_Elevator"), {std::to_string(level + 1)});
        case ProductionGroup::Trade: return CompositeFormat::Format(TextLocalizer::Localize("MineOverview_Status_Warehouse"), {std::to_string(level + 1)});
    }
    return {};
}

void ManagerBannerReview::SetInfo() {
    if (auto* income = incomeText.Get()) {
        // The label is hidden when no income is set, so a reused card can't keep showing an old
        // figure.
        income->GetGameObject()->SetActive(GlobalIncome.has_value());
        if (GlobalIncome) income->SetText(GlobalIncome->ToShortValue() + "/sec");
    }
    // The income above needs no settings, but the group and line of the level text come from them.
    if (!m_ViewSettings) return;
    const ProductionGroup group = m_ViewSettings->Info().Group;
    const int line = m_ViewSettings->LineIndex();
    int level = -1;
    switch (group) {
        // Without a controller the level counts as 0, which LevelText shows as 1.
        case ProductionGroup::Mine: level = m_MinesController ? m_MinesController->GetLevelAtLine(line) : 0; break;
        case ProductionGroup::Lift: level = m_LiftController ? m_LiftController->GetLevelAtLine(line) : 0; break;
        case ProductionGroup::Trade: level = m_TradeController ? m_TradeController->GetLevelAtLine(line) : 0; break;
        // Returns before the text is set, so the previous level text stays.
        default: DebugExtension::LogError(*this, "Not found ProductionGroup"); return;
    }
    if (auto* text = lvlText.Get()) text->SetText(LevelText(level, group, line));
}

// Reads no settings: the caller supplies the level, group and id, because a line with nobody on it
// has no manager to take them from.
void ManagerBannerReview::SetInfoEmptyLine(int level, ProductionGroup group, int id) {
    if (auto* text = lvlText.Get()) text->SetText(LevelText(level, group, id));
    if (auto* block = info_block.Get()) block->GetGameObject()->SetActive(false);
}

void ManagerBannerReview::SetEmpty() {
    if (update_tween) update_tween->Kill();
    m_ViewSettings.reset();
    if (auto* block = info_block.Get()) block->SetState(nullptr);
    GetGameObject()->SetActive(false);
}

void ManagerBannerReview::OnDestroy() {
    if (update_tween) update_tween->Kill();
    BannerBase::OnDestroy();
}

std::string ManagerBannerReviewMine::ShareText(const BigIntegerWrapper& income, const BigIntegerWrapper& globalIncome) {
    // Keeps a zero total out of the division; a negative one also reads as 0.
    if (globalIncome <= BigIntegerWrapper()) return "0";
    // An income of 1 out of 3 gives 33.333…, which becomes 3333 after scaling and rounding, then
    // 33.33. An income of 1 out of 800 gives 0.125, scaled to 12.5, rounded to the even 12 and
    // shown as 0.12.
    const double percent = BigIntegerWrapper::Divide(income * 100, globalIncome);
    // The default rounding mode rounds halves to the even digit.
    return NumberCulture::General(std::nearbyint(percent * 100) / 100);
}

void ManagerBannerReviewMine::SetAdditionallyInfo(const BigIntegerWrapper& income, const BigIntegerWrapper& globalIncome) {
    ui::Text* text = incom.Get();
    if (!text) return;
    text->SetText(CompositeFormat::Format("{0}/s <color=#00941C> {1}%</color>", {income.ToShortValue(), ShareText(income, globalIncome)}));
    // Measured after SetText, because the width follows the new text: a text 100 wide gives a
    // plate of 124. The height is kept.
    if (auto* plate = incomePlate.Get())
        if (auto* rect = plate->GetGameObject()->GetComponent<ui::RectTransform>())
            rect->SetSizeDelta({text->GetPreferredWidth() + 2 * kIncomePlatePadding, rect->GetSizeDelta().y});
}

void ManagerBannerReviewMine::SetActiveShadow(bool active) {
    if (auto* object = shadow.Get()) object->SetActive(active);
}

}  // namespace Windows::Managers
