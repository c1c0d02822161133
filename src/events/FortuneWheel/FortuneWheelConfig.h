#pragma once
// The wheel's balance as "fortuneWheelConfig" gives it: the slots, the try modules with their
// price steps and the extra rewards of a cycle. Built once by the parser, then only read.
#include <memory>
#include <string>
#include <vector>

#include "core/IHasWeight.h"
#include "data/Common/ConfigsProviding/IConfig.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/RewardConfig.h"
#include "world/Rewards/Views/RewardView.h"

namespace MetaGame::FortuneWheel {

// How the spins of a price step are paid for.
enum class FortuneTrySource : int { Ads = 0, Hard = 1, Tutor = 2 };
// The exact member name; any other text reads as Ads.
FortuneTrySource ParseFortuneTrySource(const std::string& text);
std::string ToString(FortuneTrySource source);

class ISlotConfig {
public:
    virtual ~ISlotConfig() = default;
    virtual int GetId() const = 0;
    virtual const std::vector<std::shared_ptr<IReward>>& GetRewards() const = 0;
    virtual int GetGrade() const = 0;
    virtual float GetWeight() const = 0;
};

class SlotConfig final : public ISlotConfig, public Scripts::Weights::IHasWeight {
public:
    SlotConfig(int id, std::vector<std::shared_ptr<IReward>> rewards, float weight, int grade)
        : m_Weight(weight), m_Rewards(std::move(rewards)), m_Id(id), m_Grade(grade) {}
    int GetId() const override { return m_Id; }
    const std::vector<std::shared_ptr<IReward>>& GetRewards() const override { return m_Rewards; }
    int GetGrade() const override { return m_Grade; }
    float GetWeight() const override { return m_Weight; }
    float Weight() const override { return m_Weight; }

private:
    float m_Weight = 0;
    std::vector<std::shared_ptr<IReward>> m_Rewards;
    int m_Id = 0;
    int m_Grade = 0;
};

class ISlotsConfig {
public:
    virtual ~ISlotsConfig() = default;
    // In row order.
    virtual const std::vector<std::shared_ptr<ISlotConfig>>& GetSlots() const = 0;
};

class SlotsConfig final : public ISlotsConfig {
public:
    explicit SlotsConfig(std::vector<std::shared_ptr<ISlotConfig>> slots) : m_Slots(std::move(slots)) {}
    const std::vector<std::shared_ptr<ISlotConfig>>& GetSlots() const override { return m_Slots; }

private:
    std::vector<std::shared_ptr<ISlotConfig>> m_Slots;
};

// One price step of a try module.
struct FortuneWheelConfigOfTry {
    int MinAmountPurchases = 0;
    FortuneTrySource TrySource = FortuneTrySource::Ads;
    int Price = 0;
    int PriceWithoutSell = 0;
    int AmountTrys = 0;
};

class FortuneWheelModuleOfTrysConfig {
public:
    FortuneWheelModuleOfTrysConfig(int id, std::vector<FortuneWheelConfigOfTry> configs) : m_Configs(std::move(configs)), m_Id(id) {}
    // In row order.
    const std::vector<FortuneWheelConfigOfTry>& Configs() const { return m_Configs; }
    int Id() const { return m_Id; }

private:
    std::vector<FortuneWheelConfigOfTry> m_Configs;
    int m_Id = 0;
};

class IAdditionalRewardConfig {
public:
    virtual ~IAdditionalRewardConfig() = default;
    virtual int Id() const = 0;
    virtual const RewardConfig& GetRewardConfig() const = 0;
    virtual int AtCountOfTrys() const = 0;
};

// An extra reward of a cycle, its reward kept as described until the wheel starts.
class AdditionalRewardConfig final : public IAdditionalRewardConfig {
public:
    AdditionalRewardConfig(int id, RewardConfig reward, int atCountOfTrys, int grade)
        : m_Id(id), m_RewardConfig(std::move(reward)), m_AtCountOfTrys(atCountOfTrys), m_Grade(grade) {}
    int Id() const override { return m_Id; }
    const RewardConfig& GetRewardConfig() const override { return m_RewardConfig; }
    int AtCountOfTrys() const override { return m_AtCountOfTrys; }
    int Grade() const { return m_Grade; }

private:
    int m_Id = 0;
    RewardConfig m_RewardConfig;
    int m_AtCountOfTrys = 0;
    int m_Grade = 0;
};

class FortuneWheelConfig final : public Common::ConfigsProviding::IConfig {
public:
    // Null without a slots table.
    std::shared_ptr<ISlotsConfig> SlotsConfig;
    std::vector<FortuneWheelModuleOfTrysConfig> ModulesOfTryConfigs;
    // Null without an extra-rewards table.
    std::shared_ptr<std::vector<AdditionalRewardConfig>> AdditionalRewardConfigs;
};

// The display side of a slot, one per slot in slot order.
class ISlotViewConfig {
public:
    virtual ~ISlotViewConfig() = default;
    virtual int GetId() const = 0;
    virtual const std::vector<RewardView>& GetRewards() const = 0;
    virtual float GetWeight() const = 0;
    virtual int GetGrade() const = 0;
};

class SlotViewConfig final : public ISlotViewConfig {
public:
    // Without a reward list the slot keeps no values.
    SlotViewConfig(int id, const std::vector<RewardView>* rewards, float weight, int grade);
    int GetId() const override { return m_Id; }
    const std::vector<RewardView>& GetRewards() const override { return m_Rewards; }
    float GetWeight() const override { return m_Weight; }
    int GetGrade() const override { return m_Grade; }

private:
    int m_Id = 0;
    std::vector<RewardView> m_Rewards;
    float m_Weight = 0;
    int m_Grade = 0;
};

class ISlotsViewConfig {
public:
    virtual ~ISlotsViewConfig() = default;
    virtual const std::vector<std::shared_ptr<ISlotViewConfig>>& GetSlots() const = 0;
};

class SlotsViewConfig final : public ISlotsViewConfig {
public:
    explicit SlotsViewConfig(std::vector<std::shared_ptr<ISlotViewConfig>> slots) : m_Slots(std::move(slots)) {}
    const std::vector<std::shared_ptr<ISlotViewConfig>>& GetSlots() const override { return m_Slots; }

private:
    std::vector<std::shared_ptr<ISlotViewConfig>> m_Slots;
};

}  // namespace MetaGame::FortuneWheel
