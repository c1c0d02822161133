#include "screens/Review/MainPartReviewWindow.h"

#include <algorithm>

#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "production/ProductionMaster.h"

void MainPartReviewWindow::Init() {
    for (Line& line : m_Shown)
        if (line.root) line.root->SetActive(false);
    m_Shown.clear();
}

std::string MainPartReviewWindow::LineName(const LineKey& key) {
    switch (key.group) {
        case ProductionGroup::Lift: return TextLocalizer::Localize("Review_Lift");
        case ProductionGroup::Trade: return TextLocalizer::Localize("Review_Warehouse");
        default: return TextLocalizer::Localize("Review_Shaft") + " " + std::to_string(key.id + 1);
    }
}

std::string MainPartReviewWindow::AbilityText(const ManagerViewSettings& view) {
    IManagerTimer* timer = view.Timer();
    if (!timer || timer->Ready()) return TextLocalizer::Localize("Review_AbilityReady");
    return TextLib::ToDaysTime(timer->GetTimeLeft(), true);
}

void MainPartReviewWindow::SetLines(const std::vector<std::shared_ptr<ManagerViewSettings>>& views, int, const std::string& productivity) {
    Init();
    for (const auto& view : views) {
        if (!view) continue;
        if (m_Shown.size() == m_Pool.size()) {
            if (!lineTemplate || !linesParent) break;
            m_Pool.push_back(lineTemplate(linesParent.Get()));
        }
        Line line = m_Pool[m_Shown.size()];
        if (!line.root) continue;
        line.root->SetActive(true);
        if (auto* rect = line.root->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({0, -static_cast<float>(m_Shown.size()) * lineStep});
        if (line.icon) {
            // A portrait the game has no picture of shows the plain manager.
            const std::string& icon = view->Icon();
            const bool known = !icon.empty() && engine::IsSafeRelativePath(icon) && engine::Resources::Resolve("Sprites/" + icon + ".png");
            line.icon->sprite = known ? icon : "manager";
        }
        if (line.name) line.name->SetText(view->Name());
        if (line.line) line.line->SetText(LineName(LineKey(view->Info().Group, view->LineIndex())));
        if (line.ability) line.ability->SetText(AbilityText(*view));
        m_Shown.push_back(line);
    }
    if (emptyLine) emptyLine->SetActive(m_Shown.empty());
    // The group is as tall as its cards, so the window's column stacks the kinds without gaps.
    if (auto* rect = GetGameObject()->GetComponent<ui::RectTransform>()) {
        const float cards = static_cast<float>(std::max<std::size_t>(m_Shown.size(), 1));
        rect->SetSizeDelta({rect->GetSizeDelta().x, headerHeight + cards * lineStep});
    }
    if (m_ProductivityText) m_ProductivityText->SetText(productivity);
}

Utility::Datas::BigIntegerWrapper MainPartReviewWindow::Income() const {
    auto* production = Hollin::Beans::Find<ProductionMaster>();
    return production ? production->GetProductionLineProductivity(productionGroup) : Utility::Datas::BigIntegerWrapper();
}
