#pragma once
// Everything one production line of a location is configured with: its view objects, level
// table, milestones, mined resource and the location's scenery switches.
#include <memory>

#include "production/BigUpdateConfig.h"
#include "production/ProductionLineConfig.h"
#include "production/ResourceConfig.h"
#include "production/SimpleLineViewConfig.h"

class ProdLineConfigsGroup {
public:
    ProdLineConfigsGroup(std::shared_ptr<const SimpleLineViewConfig> viewConfig,
                         std::shared_ptr<const ProductionLineConfig> paramsConfig,
                         std::shared_ptr<const ::BigUpdateConfig> bigUpdateConfig,
                         std::shared_ptr<const CoreGameplay::Mine::LocationsView::ResourceConfig> resourceConfig,
                         bool needReplaceShaftInGroundResource, bool needReplaceBlockLiftTexture,
                         bool needReplaceShaftGroundMaterial)
        : m_ViewConfig(std::move(viewConfig)), m_ParamsConfig(std::move(paramsConfig)),
          m_BigUpdateConfig(std::move(bigUpdateConfig)), m_ResourceConfig(std::move(resourceConfig)),
          m_NeedReplaceShaftInGroundResource(needReplaceShaftInGroundResource),
          m_NeedReplaceBlockLiftTexture(needReplaceBlockLiftTexture),
          m_NeedReplaceShaftGroundMaterial(needReplaceShaftGroundMaterial) {}

    const std::shared_ptr<const SimpleLineViewConfig>& ViewConfig() const { return m_ViewConfig; }
    const std::shared_ptr<const ProductionLineConfig>& ParamsConfig() const { return m_ParamsConfig; }
    const std::shared_ptr<const ::BigUpdateConfig>& BigUpdateConfig() const { return m_BigUpdateConfig; }
    const std::shared_ptr<const CoreGameplay::Mine::LocationsView::ResourceConfig>& ResourceConfig() const {
        return m_ResourceConfig;
    }
    bool NeedReplaceShaftInGroundResource() const { return m_NeedReplaceShaftInGroundResource; }
    bool NeedReplaceBlockLiftTexture() const { return m_NeedReplaceBlockLiftTexture; }
    bool NeedReplaceShaftGroundMaterial() const { return m_NeedReplaceShaftGroundMaterial; }

    // The line key and highest level of the level table (a default key and -1 without one).
    LineKey Key() const { return m_ParamsConfig ? m_ParamsConfig->Key() : LineKey(); }
    int MaxLevels() const { return m_ParamsConfig ? m_ParamsConfig->MaxLevels() : -1; }

    // Milestones of a line at `level` after `prestige` prestiges; none without a milestone table.
    int NextBigUpdateReward(int prestige) const { return m_BigUpdateConfig ? m_BigUpdateConfig->GetBigUpdateReward(prestige) : 0; }
    bool HasNextBigUpdate(int level, int prestige) const {
        return m_BigUpdateConfig && m_BigUpdateConfig->HasNextBigUpdate(level) && NextBigUpdateReward(prestige) > 0;
    }
    // The next milestone above `level`; -1 when there is none to reach.
    int NextBigUpdateAfter(int level, int currentLevel, int prestige) const {
        return HasNextBigUpdate(currentLevel, prestige) ? m_BigUpdateConfig->GetNextBigUpdateLevel(level + 1) : -1;
    }
    int PrevBigUpdate(int level) const { return m_BigUpdateConfig ? m_BigUpdateConfig->GetPrevBigUpdateLevel(level + 1) : 0; }

private:
    std::shared_ptr<const SimpleLineViewConfig> m_ViewConfig;
    std::shared_ptr<const ProductionLineConfig> m_ParamsConfig;
    std::shared_ptr<const ::BigUpdateConfig> m_BigUpdateConfig;
    std::shared_ptr<const CoreGameplay::Mine::LocationsView::ResourceConfig> m_ResourceConfig;
    bool m_NeedReplaceShaftInGroundResource;
    bool m_NeedReplaceBlockLiftTexture;
    bool m_NeedReplaceShaftGroundMaterial;
};
