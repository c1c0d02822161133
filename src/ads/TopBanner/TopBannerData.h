#pragma once
// The banner's record: the last thresholds the live-ops value "TopBanner" brought. The record
// is also what the live-ops client hands those values to. A new record holds none, and the
// banner stays off until a value arrives.
#include <memory>
#include <optional>
#include <string>

#include "ads/TopBanner/TopBannerConfig.h"
#include "content/liveops/ILiveOpsImpl.h"
#include "data/Data.h"

namespace BannerController {

class TopBannerData final : public Data, public VexPlugins::LiveOps::ILiveOpsImpl {
public:
    static constexpr const char* m_ImplKey = "TopBanner";
    static constexpr int m_MinMineLevel = 5;
    static constexpr int m_MinTimeInGame = 3600;

    TopBannerData() { SetDefault(); }
    // Changes nothing: the held thresholds stay.
    Data& SetDefault() override { return *this; }

    const std::optional<TopBannerConfig>& Config() const { return m_TopBannerConfig; }

    std::string ImplKey() const override { return m_ImplKey; }
    void UpdateParameters(const VexPlugins::LiveOps::ILiveOpsParams& parameters) override {
        if (const auto* config = dynamic_cast<const TopBannerConfig*>(&parameters)) m_TopBannerConfig = *config;
    }
    // No value from the server: a player who had one goes on with the fallback thresholds.
    void SetDefaultParameters() override {
        if (m_TopBannerConfig) m_TopBannerConfig = TopBannerConfig(m_MinMineLevel, m_MinTimeInGame, true);
    }
    std::unique_ptr<VexPlugins::LiveOps::ILiveOpsParams> ReadParameters(const nlohmann::json& value, std::string& error) const override {
        return TopBannerConfig::Read(value, error);
    }

    DATA_RECORD(TopBannerData, "TopBannerData", m_TopBannerConfig)

    std::optional<TopBannerConfig> m_TopBannerConfig;
};
REGISTER_DATA_RECORD(TopBannerData);

}  // namespace BannerController
