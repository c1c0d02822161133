#pragma once
// The save record of the expeditions: the three offers while none runs, or the started one
// alone with its timer, kept after the time is up until its rewards are collected.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Timer/RefTimer.h"
#include "data/Data.h"
#include "progression/Cards/RarityObject.h"
#include "world/Rewards/RewardRef.h"

struct RewardExpeditionData {
    ::RewardRef RewardRef;
    std::int32_t Amount = 0;
};

struct ExpeditionData {
    RarityObject rarityObject = RarityObject::None;
    std::vector<RewardExpeditionData> rewardExpeditionData;
    // Only records of an older format carry it; its presence marks such a record.
    std::optional<std::vector<std::int32_t>> amountReward;
};

void to_json(nlohmann::json& j, const ExpeditionData& value);
void from_json(const nlohmann::json& j, ExpeditionData& value);

class GeneralExpeditionData final : public Data {
public:
    GeneralExpeditionData() { SetDefault(); }

    Data& SetDefault() override {
        timer.reset();
        currentExpeditions.clear();
        return *this;
    }

    std::optional<RefTimer>& Timer() { return timer; }
    const std::optional<RefTimer>& Timer() const { return timer; }
    std::vector<ExpeditionData>& CurrentExpeditions() { return currentExpeditions; }
    const std::vector<ExpeditionData>& CurrentExpeditions() const { return currentExpeditions; }
    float PassedTime() const { return timer ? timer->Passed() : 0.0f; }

    void ClearExpeditionData() {
        timer.reset();
        currentExpeditions.clear();
    }
    void AddCurrentExpeditions(ExpeditionData expedition) { currentExpeditions.push_back(std::move(expedition)); }

    const char* RecordTypeName() const override { return "GeneralExpeditionData"; }
    void WriteFields(nlohmann::json& out) const override;
    void ReadFields(const nlohmann::json& in) override;
    std::unique_ptr<Data> Clone() const override { return std::make_unique<GeneralExpeditionData>(*this); }

private:
    std::optional<RefTimer> timer;
    std::vector<ExpeditionData> currentExpeditions;
};
REGISTER_DATA_RECORD(GeneralExpeditionData);
