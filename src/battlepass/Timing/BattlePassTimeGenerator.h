#pragma once
// The run of a default pass: from the record's start date, the config's run and wait lengths.
#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Timing/IBattlePassTimeGenerator.h"

class BattlePassTimeGenerator final : public IBattlePassTimeGenerator {
public:
    static constexpr const char* Type = "default";
    BattlePassTimeGenerator(const BattlePassData& data, const BattlePassConfig& config) : m_Data(data), m_Config(config) {}

    std::string TimeType() const override { return Type; }
    // Without a start date both count from now.
    float GetTimeEnd() override;
    float GetTimeProgress() override;

private:
    const BattlePassData& m_Data;
    const BattlePassConfig& m_Config;
};
