/*
 * Shows the odds of a sealed booster as a column of groups, each with its weight in the header and
 * one line per booster. The window gives every group its templates in AtInit; SetConfig then
 * matches chance groups to views, fills them and stacks them downwards. Filling must come before
 * stacking, because a group's height depends on its lines. Lines and separators are kept by their
 * group and used again for the next config.
 */
#include "screens/Shop/SuperBoosterInfoWindow.h"

#include <cmath>

#include "core/CompositeFormat.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"

namespace {

// A weight as the designers wrote it: 65, 7.5.
std::string Plain(float value) {
    // The tolerance absorbs float error, so 65.0004 reads as 65.
    if (std::fabs(value - std::round(value)) < 0.001f) return std::to_string(static_cast<long long>(std::lround(value)));
    // std::to_string writes six decimals: 7.5 becomes 7.500000, and cutting the zeros leaves 7.5.
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

float HeightOf(const engine::Component* component) {
    auto* rect = component ? component->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr;
    return rect ? rect->GetSizeDelta().y : 0;
}

}  // namespace

void ShopChancesLine::SetConfig(BoosterConfigPtr booster) {
    Config = std::move(booster);
    if (!Config) return;
    if (ui::Image* picture = icon.Get()) picture->sprite = Config->icon;
    if (ui::Text* text = label.Get())
        text->SetText(CompositeFormat::Format(TextLocalizer::Localize(localize_name), {ToString(Config->value), TextLib::ToHoursTime(Config->time, true)}));
    if (ui::Text* text = time_text.Get()) text->SetText(TextLib::ToDaysTime(Config->time, true));
}

void ShopChancesGroup::Init(LineTemplate line, SeparatorTemplate separator) {
    m_LineTemplate = std::move(line);
    m_SeparatorTemplate = std::move(separator);
}

ShopChancesLine* ShopChancesGroup::TakeLine() {
    if (!m_LinePool.empty()) {
        engine::Ref<ShopChancesLine> line = m_LinePool.back();
        m_LinePool.pop_back();
        // A pooled line may have been destroyed meanwhile; its entry is then dropped and a new
        // line is built.
        if (line) return line.Get();
    }
    if (!m_LineTemplate || !root) return nullptr;
    ShopChancesLine* line = m_LineTemplate(root->GetGameObject());
    if (!line) return nullptr;
    engine::Ref<ShopChancesGroup> self(this);
    // Set once when the line is built and kept through each reuse. It hides the line and pools it,
    // or does nothing when the group is gone.
    line->ReturnInPool = [self](ShopChancesLine* l) {
        if (!self) return;
        l->GetGameObject()->SetActive(false);
        self->m_LinePool.emplace_back(l);
    };
    return line;
}

engine::GameObject* ShopChancesGroup::TakeSeparator() {
    // Separators stay in m_Separators, and m_SeparatorsShown is the index of the next free one.
    // With two made and two shown, a third is built and both counts become 3.
    if (m_SeparatorsShown < static_cast<int>(m_Separators.size())) return m_Separators[static_cast<std::size_t>(m_SeparatorsShown++)].Get();
    if (!m_SeparatorTemplate || !root) return nullptr;
    engine::GameObject* separator = m_SeparatorTemplate(root->GetGameObject());
    if (!separator) return nullptr;
    m_Separators.emplace_back(separator);
    ++m_SeparatorsShown;
    return separator;
}

void ShopChancesGroup::SetGroup(const SuperBoosterConfig::ChanceGroup& group) {
    // The old lines go back to the pool before new ones are taken, so a refill reuses them. The
    // list is then cleared, or a line would be both pooled and in use.
    for (auto& line : lines)
        if (line && line->ReturnInPool) line->ReturnInPool(line.Get());
    lines.clear();
    for (auto& separator : m_Separators)
        if (separator) separator->SetActive(false);
    m_SeparatorsShown = 0;
    if (ui::Text* text = header.Get()) text->SetText(CompositeFormat::Format(TextLocalizer::Localize(localizeName), {Plain(group.weight)}));
    float lineHeight = 0;
    for (const BoosterConfigPtr& booster : group.boosters) {
        if (!booster) continue;
        ShopChancesLine* line = TakeLine();
        // With no line to be had the group ends here, sized for the lines already placed.
        if (!line) break;
        // The first line's height serves for the whole group.
        if (lines.empty()) lineHeight = HeightOf(line);
        const float y = -lineHeight * static_cast<float>(lines.size());
        if (!lines.empty())
            if (engine::GameObject* separator = TakeSeparator()) {
                separator->SetActive(true);
                if (auto* rect = separator->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, y});
            }
        line->GetGameObject()->SetActive(true);
        if (ui::RectTransform* rect = line->RT()) rect->SetAnchoredPosition({0, y - lineHeight / 2});
        line->SetConfig(booster);
        lines.emplace_back(line);
    }
    if (ui::RectTransform* rect = root.Get()) rect->SetSizeDelta({rect->GetSizeDelta().x, lineHeight * static_cast<float>(lines.size())});
    // Height() reads the root's size, so the root has to be resized first.
    if (auto* own = GetGameObject()->GetComponent<ui::RectTransform>()) own->SetSizeDelta({own->GetSizeDelta().x, Height()});
}

float ShopChancesGroup::Height() const { return HeightOf(header.Get()) + HeightOf(root.Get()); }

void SuperBoosterInfoWindow::AtInit() {
    // Until a group has its templates, TakeLine cannot build a line and SetGroup leaves the group
    // without any.
    for (auto& group : groups)
        if (group) group->Init(m_LineTemplate, m_Separator);
    WindowClose::OnTap(m_CloseButton, this);
}

SuperBoosterInfoWindow* SuperBoosterInfoWindow::SetConfig(std::shared_ptr<const SuperBoosterConfig> config) {
    Config = std::move(config);
    // Every group is hidden first, so one that the new config lacks does not linger; a null config
    // leaves them all hidden.
    for (auto& group : groups)
        if (group) group->GetGameObject()->SetActive(false);
    if (!Config) return this;
    float y = m_Top;
    for (const SuperBoosterConfig::ChanceGroup& chance : Config->Groups()) {
        for (auto& group : groups) {
            ShopChancesGroup* view = group.Get();
            // A view is chosen by its awesomeness, not its place in the list. A chance group
            // without a matching view is skipped and takes no room.
            if (!view || view->Awesome() != chance.group_awesomeness) continue;
            view->SetGroup(chance);
            view->GetGameObject()->SetActive(true);
            if (auto* rect = view->GetGameObject()->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, y});
            // A header of 50 over two lines of 40 makes 130, so the next group starts 130 plus
            // kGroupSpacing lower.
            y -= view->Height() + kGroupSpacing;
            break;
        }
    }
    return this;
}
