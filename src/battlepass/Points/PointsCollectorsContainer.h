#pragma once
// The older generation of point collectors: started and stopped by the engine, it holds no
// collector that earns anything.
#include <functional>
#include <memory>

#include "battlepass/Points/BattlePassPointsSettingsConfig.h"
#include "battlepass/Points/IPointsCollectorsContainer.h"

class PointsCollectorsContainer final : public IPointsCollectorsContainer {
public:
    void SetSettings(std::shared_ptr<const BattlePassPointsSettingsConfig> settings) { m_Settings = std::move(settings); }
    void InitCollectors(std::function<void(int)>) override {}
    void OffBattlePass() override {}

private:
    std::shared_ptr<const BattlePassPointsSettingsConfig> m_Settings;
};
