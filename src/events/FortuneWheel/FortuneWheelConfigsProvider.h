#pragma once
// Serves the wheel's config, and the display form of its slots, once Init found it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelConfig.h"
#include "platform/engine/Component.h"

namespace MetaGame::FortuneWheel {

class IFortuneWheelConfigsProvider {
public:
    virtual ~IFortuneWheelConfigsProvider() = default;
    // False (logged) when the config cannot be had.
    virtual bool Init() = 0;
    // Each null before a successful Init.
    virtual std::shared_ptr<ISlotsConfig> GetSlotsConfig() const = 0;
    virtual std::shared_ptr<ISlotsViewConfig> GetSlotsViewConfig() const = 0;
    virtual const std::vector<FortuneWheelModuleOfTrysConfig>* GetModuleOfTrysConfigs() const = 0;
    virtual const std::vector<AdditionalRewardConfig>* GetAdditionalRewardConfigs() const = 0;
};

class FortuneWheelConfigsProvider final : public engine::Component, public IFortuneWheelConfigsProvider, public Hollin::Injectable {
public:
    bool Init() override;
    // The config itself in place of the config provider's (tests).
    void Init(std::shared_ptr<FortuneWheelConfig> config);
    // Reward views made by `builder` in place of the scene's view configurators (tests).
    void SetRewardViewBuilder(std::function<std::optional<RewardView>(const IReward*)> builder) { m_ViewBuilder = std::move(builder); }

    std::shared_ptr<ISlotsConfig> GetSlotsConfig() const override { return m_Config ? m_Config->SlotsConfig : nullptr; }
    std::shared_ptr<ISlotsViewConfig> GetSlotsViewConfig() const override { return m_SlotsViewConfig; }
    const std::vector<FortuneWheelModuleOfTrysConfig>* GetModuleOfTrysConfigs() const override {
        return m_Config ? &m_Config->ModulesOfTryConfigs : nullptr;
    }
    const std::vector<AdditionalRewardConfig>* GetAdditionalRewardConfigs() const override {
        return m_Config ? m_Config->AdditionalRewardConfigs.get() : nullptr;
    }

private:
    std::shared_ptr<FortuneWheelConfig> m_Config;
    std::shared_ptr<ISlotsViewConfig> m_SlotsViewConfig;
    std::function<std::optional<RewardView>(const IReward*)> m_ViewBuilder;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
};

HOLLIN_CLASS(FortuneWheelConfigsProvider, .MonoController().Implements<IFortuneWheelConfigsProvider>());

}  // namespace MetaGame::FortuneWheel
