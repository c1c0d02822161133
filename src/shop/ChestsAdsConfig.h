#pragma once
// How often a day each chest can be taken for a rewarded video, and the wait between two
// views: the built-in JSON table "ChestAdsConfig".
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IConfig.h"
#include "data/Common/ConfigsProviding/IParser.h"

struct ChestAdsConfig {
    int m_ChestId = 0;
    // Free views per day; below 1 the chest is never free.
    int m_AmountViewAds = 0;
    // Seconds after a view while views remain.
    int m_Cooldown = 0;
};

struct ChestsAdsConfig : Common::ConfigsProviding::IConfig {
    std::vector<ChestAdsConfig> m_ChestAdsConfigs;

    // The first entry of the chest; null when there is none.
    const ChestAdsConfig* Find(int chestId) const;
};

class ChestsAdsConfigParser final : public Common::ConfigsProviding::ConfigParser<ChestsAdsConfig> {
public:
    static constexpr const char* m_ConfigName = "ChestAdsConfig";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return ""; }
    bool LoadConfigFromBundle() const override { return false; }

    // A broken entry is logged and left out; a text that is not the table fails.
    Utility::Datas::Result<std::shared_ptr<ChestsAdsConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(ChestsAdsConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
