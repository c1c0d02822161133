/*
 * Fills one production kind's group in the mine review with manager cards and runs its hint
 * bubble. SetLines hands the shown cards back, takes cards from the pool in order, makes a new one
 * when the pool runs out, and then sizes the group to fit. The count of shown cards doubles as the
 * index of the next pooled one, so the two lists must keep the same order. Start connects the
 * marker to the hint.
 */
#include "screens/Review/MainPartReviewWindow.h"

#include <algorithm>

#include "core/Hollin/Beans.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "production/IProductionController.h"
#include "production/Locations.h"
#include "production/Lift/LiftController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "production/ProductionMaster.h"

// The callback only deactivates a card; it stays in m_Pool for the next fill.
void MainPartReviewWindow::Init() {
    for (auto& banner : m_Shown)
        if (banner && banner->ReturnInPool) banner->ReturnInPool();
    m_Shown.clear();
}

void MainPartReviewWindow::Start() {
    ui::Button* button = notifyButton ? notifyButton->GetComponent<ui::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The handler tests this reference, so a tap that comes after the component is gone does
    // nothing.
    engine::Ref<MainPartReviewWindow> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClickNotify();
    });
}

void MainPartReviewWindow::OnClickNotify() {
    engine::GameObject* hint = messObject.Get();
    // A tap while the bubble is up is ignored, so the delay already running is neither restarted
    // nor doubled.
    if (!hint || hint->ActiveSelf()) return;
    if (engine::GameObject* marker = notifyButton.Get()) hint->SetPosition(marker->GetPosition());
    hint->SetActive(true);
    engine::Ref<engine::GameObject> shown(hint);
    m_HideHint = tween::Tween::DelayedCall(kHintSeconds, [shown] {
        if (shown) shown->SetActive(false);
    });
    m_HideHint->SetTarget(this);
}

void MainPartReviewWindow::SetLines(const std::vector<std::shared_ptr<ManagerViewSettings>>& views, int, const std::string& productivity) {
    Init();
    auto* mines = MinesController::Instance();
    IProductionController* lift = LiftController::Instance();
    IProductionController* trade = TradeController::Instance();
    // Each shaft's card shows its share of what the location's shafts bring.
    const Utility::Datas::BigIntegerWrapper shaftsTotal = mines ? mines->GetProductivity(Locations::Current()) : Utility::Datas::BigIntegerWrapper();
    for (const auto& view : views) {
        if (!view) continue;
        // All pooled cards are in use. With 2 shown and 2 pooled a third is made and lands at
        // index 2, which the lookup below reads.
        if (m_Shown.size() == m_Pool.size()) {
            if (!bannerTemplate || !linesParent) break;
            Banner* made = bannerTemplate(linesParent.Get());
            if (!made) break;
            engine::Ref<engine::GameObject> object(made->GetGameObject());
            made->ReturnInPool = [object] {
                if (object) object->SetActive(false);
            };
            m_Pool.emplace_back(made);
        }
        Banner* banner = m_Pool[m_Shown.size()].Get();
        if (!banner) continue;
        banner->Init(view->ActivateCallback(), mines, lift, trade);
        // The card is added to m_Shown only at the end of the loop, so the size is still its own
        // index: with a step of 210 the cards sit at 0, -210 and -420.
        if (auto* rect = banner->GetGameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({0, -static_cast<float>(m_Shown.size()) * lineStep});
        const LineKey line(view->Info().Group, view->LineIndex());
        banner->SetView(view, line);
        // A portrait the game has no picture of shows the plain manager.
        if (auto* icon = banner->manager_icon.Get()) {
            const std::string& sprite = view->Icon();
            // The path check comes before the lookup, so a name that fails it is never resolved.
            if (sprite.empty() || !engine::IsSafeRelativePath(sprite) || !engine::Resources::Resolve("Sprites/" + sprite + ".png")) icon->sprite = "manager";
        }
        if (auto* shaft = dynamic_cast<Windows::Managers::ManagerBannerReviewMine*>(banner); shaft && mines && line.group == ProductionGroup::Mine)
            shaft->SetAdditionallyInfo(mines->GetCurrentMineProductivity(line.id), shaftsTotal);
        m_Shown.emplace_back(banner);
    }
    if (emptyLine) emptyLine->SetActive(m_Shown.empty());
    if (engine::GameObject* hint = messObject.Get()) hint->SetActive(false);
    // Left running, the old delay would cut short a bubble opened after this refill.
    if (m_HideHint) m_HideHint->Kill();
    m_HideHint = nullptr;
    // The group is as tall as its cards, so the window's column stacks the kinds without gaps.
    if (auto* rect = GetGameObject()->GetComponent<ui::RectTransform>()) {
        // An empty group keeps the height of one row for its text. With a header of 80 and a step
        // of 210, no card or one card gives 290, three cards give 710.
        const float cards = static_cast<float>(std::max<std::size_t>(m_Shown.size(), 1));
        rect->SetSizeDelta({rect->GetSizeDelta().x, headerHeight + cards * lineStep});
    }
    if (m_ProductivityText) m_ProductivityText->SetText(productivity);
}

Utility::Datas::BigIntegerWrapper MainPartReviewWindow::Income() const {
    auto* production = ProductionMaster::Instance();
    return production ? production->GetProductionLineProductivity(productionGroup) : Utility::Datas::BigIntegerWrapper();
}
