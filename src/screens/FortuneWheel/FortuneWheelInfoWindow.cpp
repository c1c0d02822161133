/*
 * Turns the wheel's slot weights into a list of odds and shows it. Configure merges slots of equal
 * weight into groups, sorts them by chance and gives each a colour set by its rank. The result
 * goes to the window's Init, which hands each group to a pooled view, which in turn fills a pooled
 * line for each reward. The views read the settings only during Init and keep no pointer to them.
 */
#include "screens/FortuneWheel/FortuneWheelInfoWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "screens/Common/WindowClose.h"

namespace MetaGame::FortuneWheel {

std::vector<FortuneWheelInfoGroupSettings> FortuneWheelInfoGroupSettingsConfigurator::Configure(const ISlotsViewConfig* viewConfigs) const {
    std::vector<FortuneWheelInfoGroupSettings> groups;
    if (!viewConfigs) {
        engine::Debug::LogError("FortuneWheelInfoGroupSettingsConfigurator >>> view configs is null");
        return groups;
    }
    // The total must be complete before any chance is worked out, hence a separate pass. A slot of
    // weight 30 in a total of 50 has the chance 0.6; a total of 0 gives 0 and avoids the division.
    float total = 0;
    for (const auto& slot : viewConfigs->GetSlots())
        if (slot) total += slot->GetWeight();
    // weights[i] is the weight of groups[i], so the two grow together and the groups may be sorted
    // only after the loop. Weights are matched by exact equality.
    std::vector<float> weights;
    for (const auto& slot : viewConfigs->GetSlots()) {
        if (!slot) continue;
        const float p = total != 0 ? slot->GetWeight() / total : 0.0f;
        auto it = std::find(weights.begin(), weights.end(), slot->GetWeight());
        if (it == weights.end()) {
            weights.push_back(slot->GetWeight());
            groups.push_back({slot->GetRewards(), p, std::nullopt});
            continue;
        }
        auto& group = groups[static_cast<std::size_t>(it - weights.begin())];
        group.RewardViews.insert(group.RewardViews.end(), slot->GetRewards().begin(), slot->GetRewards().end());
        group.Percent = p * static_cast<float>(group.RewardViews.size());
    }
    // A stable sort, so groups of equal chance stay in the order in which their weights first
    // appear in the config.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.Percent < b.Percent; });
    // Groups without colours are still returned. The empty check also protects size() - 1 below,
    // which would wrap around on an empty list.
    if (!m_GroupsSettings || m_GroupsSettings->m_GroupSettings.empty()) {
        engine::Debug::LogError("FortuneWheelInfoGroupSettingsConfigurator >>> groups settings is null");
        return groups;
    }
    const auto& colours = m_GroupsSettings->m_GroupSettings;
    // Ranks beyond the last colour set reuse it: with 3 sets and 5 groups, ranks 2, 3 and 4 all
    // take set 2.
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i].ElementSettings = colours[std::min(i, colours.size() - 1)];
    return groups;
}

void FortuneWheelRewardElement::SetView(const RewardView* view) {
    if (!view) return engine::Debug::LogError("FortuneWheelRewardElement >>> view is null");
    if (m_Icon) m_Icon->sprite = view->RewardIcon();
    if (m_Description) m_Description->SetText(view->Description());
}

void FortuneWheelInfoGroup::Init(const FortuneWheelInfoGroupSettings* settings) {
    if (!settings) return engine::Debug::LogError("FortuneWheelInfoGroup >>> info group settings is null");
    // Missing colours are logged but don't stop the group: its chance and rewards are still filled
    // in.
    if (!settings->ElementSettings) {
        engine::Debug::LogError("FortuneWheelInfoGroup >>> settings is null");
    } else {
        const InfoGroupElementSettings& colours = *settings->ElementSettings;
        if (m_TitleText) m_TitleText->color = colours.m_OutlineColorChanceText;
        if (m_Back) m_Back->color = colours.m_BackColor;
        if (m_Outline) m_Outline->color = colours.m_OutLineColor;
        if (m_Title) m_Title->color = colours.m_OutLineColor;
    }
    if (m_TitleText)
        m_TitleText->SetText(CompositeFormat::Format(TextLocalizer::Localize("fortune/info_percent"), {fmt::format("{:.3g}", settings->Percent * 100)}));
    // Lines from an earlier Init go back first, or they would stay beside the new ones.
    m_Pool.ReturnAll();
    for (const RewardView& view : settings->RewardViews)
        if (FortuneWheelRewardElement* line = m_Pool.Get()) line->SetView(&view);
}

void FortuneWheelInfoWindow::Init(const std::vector<FortuneWheelInfoGroupSettings>* settings) {
    if (!settings) return engine::Debug::LogError("FortuneWheelInfoWindow >>> settings is null");
    m_Pool.ReturnAll();
    for (const auto& group : *settings)
        if (FortuneWheelInfoGroup* view = m_Pool.Get()) view->Init(&group);
    WindowClose::OnlyOnTap(m_CloseButton, this, WindowClose::When::Open);
}

}  // namespace MetaGame::FortuneWheel
