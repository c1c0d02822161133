#pragma once
// The extra rewards of an open phase: each falls due when the spins of the cycle reach its
// threshold, is granted once per cycle and queued for its popup.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "events/FortuneWheel/FortuneWheelConfig.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/FortuneWheel/IFortuneWheelView.h"
#include "platform/engine/Component.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace MetaGame::FortuneWheel {

class IAdditionalRewardModule {
public:
    virtual ~IAdditionalRewardModule() = default;
    // Null when the reward has no display form.
    virtual const RewardView* GetRewardView() const = 0;
    virtual int GetTargetTrysCount() const = 0;
    virtual int GetId() const = 0;
    virtual std::shared_ptr<IReward> GetReward() const = 0;
    virtual int GetGrade() const = 0;
};

class AdditionalRewardModule final : public IAdditionalRewardModule {
public:
    AdditionalRewardModule(const AdditionalRewardConfig* config, std::optional<RewardView> rewardView, std::shared_ptr<IReward> reward);
    const RewardView* GetRewardView() const override { return m_RewardView ? &*m_RewardView : nullptr; }
    int GetTargetTrysCount() const override { return m_AdditionalRewardConfig ? m_AdditionalRewardConfig->AtCountOfTrys() : 0; }
    int GetId() const override { return m_AdditionalRewardConfig ? m_AdditionalRewardConfig->Id() : 0; }
    std::shared_ptr<IReward> GetReward() const override { return m_Reward; }
    int GetGrade() const override { return m_AdditionalRewardConfig ? m_AdditionalRewardConfig->Grade() : 0; }

private:
    std::optional<AdditionalRewardConfig> m_AdditionalRewardConfig;
    std::optional<RewardView> m_RewardView;
    std::shared_ptr<IReward> m_Reward;
};

using AdditionalRewardModules = std::vector<std::shared_ptr<IAdditionalRewardModule>>;

class IFortuneWheelAdditionalRewardsController {
public:
    virtual ~IFortuneWheelAdditionalRewardsController() = default;
    // Builds the modules, once at start-up.
    virtual void LaunchMechanic() = 0;
    // After a purchase's spins were counted; `index` is passed on to the view.
    virtual void OnAddedTrys(int index) = 0;
    virtual const AdditionalRewardModules& GetModules() const = 0;
    // The granted set is emptied: the open phase is over.
    virtual void RestartData() = 0;
};

class FortuneWheelAdditionalRewardsController final : public engine::Component,
                                                      public IFortuneWheelAdditionalRewardsController,
                                                      public Hollin::Injectable {
public:
    void LaunchMechanic() override;
    void OnAddedTrys(int index) override;
    const AdditionalRewardModules& GetModules() const override { return m_Modules; }
    void RestartData() override;
    // Rewards built by `builder` in place of the scene's reward configurators (tests).
    void SetRewardBuilder(std::function<std::shared_ptr<IReward>(const RewardConfig&)> builder) { m_Builder = std::move(builder); }
    void SetRewardViewBuilder(std::function<std::optional<RewardView>(const IReward*)> builder) { m_ViewBuilder = std::move(builder); }

private:
    AdditionalRewardModules m_Modules;
    std::function<std::shared_ptr<IReward>(const RewardConfig&)> m_Builder;
    std::function<std::optional<RewardView>(const IReward*)> m_ViewBuilder;
    Hollin::Inject<IFortuneWheelConfigsProvider> m_WheelConfigs{this};
    Hollin::Inject<IFortuneWheelDataController> m_Data{this};
    Hollin::Inject<IRewardCollectorsContainer> m_Collectors{this};
    Hollin::Inject<IFortuneWheelView> m_View{this};
};

HOLLIN_CLASS(FortuneWheelAdditionalRewardsController, .MonoController().Implements<IFortuneWheelAdditionalRewardsController>());

}  // namespace MetaGame::FortuneWheel
