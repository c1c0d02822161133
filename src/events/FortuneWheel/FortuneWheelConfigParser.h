#pragma once
// Reads "fortuneWheelConfig" (bundle "common/balance"), a multi-table text whose tables say
// their role in the title key "ParseType": the first "Slots" table, every "Module" table in
// order, and the first "AdditionalRewards" table.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/CSVTable.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "events/FortuneWheel/FortuneWheelConfig.h"

namespace MetaGame::FortuneWheel {

using RewardBuilder = std::function<std::shared_ptr<IReward>(const RewardConfig&)>;

// The tables' island names are lower-cased; the reward model reads them in their own spelling.
std::string IslandNameOf(const std::string& lowerCased);

class FortuneSlotsConfigParser {
public:
    explicit FortuneSlotsConfigParser(RewardBuilder builder) : m_Builder(std::move(builder)) {}
    // Null when the list or the table is missing.
    std::shared_ptr<ISlotsConfig> Parse(const std::vector<CSVParser::CSVTable>* tables) const;

private:
    RewardBuilder m_Builder;
};

class FortuneModulesConfigParser {
public:
    std::vector<FortuneWheelModuleOfTrysConfig> Parse(const std::vector<CSVParser::CSVTable>* tables) const;
};

class AdditionalRewardConfigParser {
public:
    // Null when the list or the table is missing.
    std::shared_ptr<std::vector<AdditionalRewardConfig>> Parse(const std::vector<CSVParser::CSVTable>* tables) const;
};

class FortuneWheelConfigParser final : public Common::ConfigsProviding::IParser {
public:
    static constexpr const char* m_ConfigName = "fortuneWheelConfig";
    static constexpr const char* m_SubPath = "common/balance";

    FortuneWheelConfigParser() = default;
    // Rewards built by `builder` in place of the scene's reward configurators (tests).
    explicit FortuneWheelConfigParser(RewardBuilder builder) : m_Builder(std::move(builder)) {}

    // Called by the container after creation.
    void Init();

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    const std::type_info& GetConfigType() const override { return typeid(FortuneWheelConfig); }
    bool LoadConfigFromBundle() const override { return true; }
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryParse(const std::string& text) override;
    // The same for a requested config type: anything but FortuneWheelConfig fails.
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryParse(const std::string* text, const std::type_info& type);

private:
    RewardBuilder m_Builder;
    std::unique_ptr<FortuneSlotsConfigParser> m_SlotsParser;
    std::unique_ptr<FortuneModulesConfigParser> m_ModulesParser;
    std::unique_ptr<AdditionalRewardConfigParser> m_AdditionalParser;
};

HOLLIN_CLASS(FortuneWheelConfigParser,
             .Controller("", "Init").Implements<Common::ConfigsProviding::IParser>().Method("Init", &FortuneWheelConfigParser::Init));

}  // namespace MetaGame::FortuneWheel
