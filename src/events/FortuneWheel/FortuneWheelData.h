#pragma once
// The wheel's save record: the queues of won rewards not yet shown, the try modules' purchase
// counters, the start of the open/close cycle, the spins of the current cycle and its extra
// rewards already granted.
#include <memory>
#include <optional>
#include <vector>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"

namespace MetaGame::FortuneWheel {

class FortuneWheelModuleOfTrysData final : public Data {
public:
    FortuneWheelModuleOfTrysData() { SetDefault(); }
    Data& SetDefault() override {
        AmountPurchases = 0;
        return *this;
    }
    DATA_RECORD(FortuneWheelModuleOfTrysData, "FortuneWheelModuleOfTrysData", AmountPurchases)

    int AmountPurchases = 0;
};

class DataOfTrys final : public Data {
public:
    DataOfTrys() { SetDefault(); }
    Data& SetDefault() override { return *this; }
    // Counters emptied, no reset date.
    void Clear() {
        ModulesData.clear();
        LastRestartDate.reset();
    }
    DATA_RECORD(DataOfTrys, "DataOfTrys", ModulesData, LastRestartDate)

    // Entry i counts the purchases of the i-th try module of the config.
    std::vector<std::shared_ptr<FortuneWheelModuleOfTrysData>> ModulesData;
    std::optional<SerializedDateTime> LastRestartDate;
};

class AdditionalRewardsData final : public Data {
public:
    AdditionalRewardsData() { SetDefault(); }
    Data& SetDefault() override { return *this; }
    DATA_RECORD(AdditionalRewardsData, "AdditionalRewardsData", CollectedRewardIds)

    std::vector<int> CollectedRewardIds;
};

class FortuneWheelData final : public Data {
public:
    FortuneWheelData() { SetDefault(); }
    Data& SetDefault() override { return *this; }
    DATA_RECORD(FortuneWheelData, "FortuneWheelData", SlotIds, DataOfTrys, StartDate, AllCountOfTrys, AdditionalRewardsData,
                NotShowedAdditionalRewards, IsShowSpinSpinYouWin, WasOpenFortuneWheelInThisCycle)

    // Slots won whose reward was not shown yet, oldest first.
    std::vector<int> SlotIds;
    std::shared_ptr<::MetaGame::FortuneWheel::DataOfTrys> DataOfTrys = std::make_shared<::MetaGame::FortuneWheel::DataOfTrys>();
    // The first launch after the unlock; never cleared.
    std::optional<SerializedDateTime> StartDate;
    int AllCountOfTrys = 0;
    std::shared_ptr<::MetaGame::FortuneWheel::AdditionalRewardsData> AdditionalRewardsData = std::make_shared<::MetaGame::FortuneWheel::AdditionalRewardsData>();
    // Extra rewards granted but not shown yet, oldest first.
    std::vector<int> NotShowedAdditionalRewards;
    bool IsShowSpinSpinYouWin = false;
    bool WasOpenFortuneWheelInThisCycle = false;

protected:
    // A file may hold null sub-records; the controllers build them anew where they need them.
    void AfterReadFields() override {
        if (!DataOfTrys) DataOfTrys = std::make_shared<::MetaGame::FortuneWheel::DataOfTrys>();
    }
};
REGISTER_DATA_RECORD(FortuneWheelData);

}  // namespace MetaGame::FortuneWheel
