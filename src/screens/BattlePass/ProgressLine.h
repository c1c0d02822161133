#pragma once
// The pass window's vertical progress line: one numbered point per free level and a fill that
// grows from the top down to the pass's points.
#include <memory>
#include <optional>

#include "battlepass/View/BattlePassViewSettings.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "screens/BattlePass/BuiltPool.h"
#include "screens/BattlePass/ProgressPoint.h"

class ProgressLine final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Progress;
    engine::Ref<ui::Image> m_Back;
    engine::Ref<engine::GameObject> m_PointsRoot;
    // Makes one point under the points root, at the row of its level.
    std::function<ProgressPoint*(engine::GameObject*, int index)> m_PointPrefab;

    void Init(const BattlePassViewSettings* settings);
    void CreatePoints(const ProgressPointConfig& config);
    void SetSkinConfig(const ProgressPointConfig& config) { CreatePoints(config); }
    void SetStatus(int points, int lastReachedLevel);
    // How far the fill reaches, 0 top to 1 bottom, for the points and last reached level.
    float FillAnchor(int points, int lastReachedLevel) const;
    ProgressPoint* LastPoint() const { return m_LastPoint.Get(); }
    std::vector<ProgressPoint*> Points() const { return m_Pool ? m_Pool->Active() : std::vector<ProgressPoint*>{}; }

private:
    std::optional<BattlePassViewSettings> m_Settings;
    std::unique_ptr<BuiltPool<ProgressPoint>> m_Pool;
    engine::Ref<ProgressPoint> m_LastPoint;
    int m_Made = 0;
};
