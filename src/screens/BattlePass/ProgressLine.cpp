/*
 * Draws level progress as a row of pooled points and a bar stretched by its anchors. Init comes
 * first, as it stores the settings and makes the pool; CreatePoints then makes one point per
 * level, and SetStatus marks the points and sizes the bar. Before Init the last two do nothing.
 */
#include "screens/BattlePass/ProgressLine.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"

// Copies the settings, so the caller's may go away. Points already made stay as they are until
// CreatePoints runs again.
void ProgressLine::Init(const BattlePassViewSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("BattlePass >> BattlePassViewSettings is null");
        return;
    }
    m_Settings = *settings;
    if (!m_Pool)
        m_Pool = std::make_unique<BuiltPool<ProgressPoint>>(
            [this](engine::GameObject* parent) { return m_PointPrefab ? m_PointPrefab(parent, m_Made++) : nullptr; }, m_PointsRoot.Get());
}

void ProgressLine::CreatePoints(const ProgressPointConfig& config) {
    if (!m_Pool || !m_Settings) return;
    m_Pool->ReturnAllItems();
    m_LastPoint = nullptr;
    const std::size_t n = m_Settings->LevelSettings().size();
    for (std::size_t i = 0; i < n; ++i) {
        ProgressPoint* point = m_Pool->Pop();
        if (!point) break;
        // Points are numbered from 1, while the level list counts from 0.
        point->Init(static_cast<int>(i) + 1, config);
        point->SetUnachieved();
    }
}

// Each of n levels owns 1/n of the bar, and the result is (next + f) / n. With levels at 100, 200,
// 300 and 400, 250 points and last reached index 1, next is 2 and f is 0.5, giving 0.625. With all
// four reached it gives 1.25, which SetStatus clamps.
float ProgressLine::FillAnchor(int points, int lastReachedLevel) const {
    if (!m_Settings) return 0;
    const auto& levels = m_Settings->LevelSettings();
    const int n = static_cast<int>(levels.size());
    if (n == 0) return 0;
    const int next = lastReachedLevel + 1;
    float f = 1;
    if (next < n) {
        const int p1 = levels[static_cast<std::size_t>(std::max(next, 0))].RequiredPoints();
        // Before any level is reached the index is -1, and the stretch is measured from 0 points.
        const int p0 = lastReachedLevel >= 0 && lastReachedLevel < n ? levels[static_cast<std::size_t>(lastReachedLevel)].RequiredPoints() : 0;
        // Two levels at the same points: the next one counts as reached, never a division by 0.
        f = p1 > p0 ? static_cast<float>(points - p0) / static_cast<float>(p1 - p0) : (points >= p1 ? 1.f : 0.f);
        f = std::clamp(f, 0.f, 1.f);
    }
    return (1.f / static_cast<float>(n)) * static_cast<float>(next) + (1.f / static_cast<float>(n)) * f;
}

void ProgressLine::SetStatus(int points, int lastReachedLevel) {
    if (!m_Settings || !m_Pool) return;
    const auto& levels = m_Settings->LevelSettings();
    const auto active = m_Pool->Active();
    m_LastPoint = nullptr;
    int achieved = 0;
    for (std::size_t i = 0; i < active.size(); ++i) {
        const bool reached = i < levels.size() && points >= levels[i].RequiredPoints();
        reached ? active[i]->SetAchieved() : active[i]->SetUnachieved();
        if (reached) ++achieved;
    }
    // The first point not yet achieved, or null when all are. The count serves as an index, which
    // relies on the levels' required points never decreasing.
    if (achieved < static_cast<int>(active.size())) m_LastPoint = active[static_cast<std::size_t>(achieved)];
    if (!m_Progress) return;
    const float anchor = FillAnchor(points, lastReachedLevel);
    if (auto* rect = m_Progress->GetGameObject()->GetComponent<ui::RectTransform>()) {
        // The top anchor stays at 1 and the lower one drops as progress grows: 0.625 puts it at
        // 0.375, and 1.25 is clamped to 0.
        rect->SetAnchorMin({rect->GetAnchorMin().x, std::clamp(1 - anchor, 0.f, 1.f)});
        rect->SetAnchorMax({rect->GetAnchorMax().x, 1});
    }
}
