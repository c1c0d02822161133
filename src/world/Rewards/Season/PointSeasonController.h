#pragma once
// Keeps the season-points balance and the usual and premium reward tracks alive in the save.
// A record from an older game keeps its items and flags and gains the items that a newer
// season configuration adds.
#include <memory>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "world/Rewards/Season/BigSeasonConfig.h"
#include "world/Rewards/Season/PointSeasonData.h"
#include "world/Rewards/Season/SeasonDescription.h"

class PointSeasonController final : public SoloController<PointSeasonController>, public MasterFSM::IControlEntity, public IDataController {
public:
    PointSeasonController();

    // The season configuration; the built-in asset unless one was set.
    const BigSeasonConfig* GetBigSeasonConfig();
    // Before Load: the descriptions point into the configuration they were built from.
    void SetBigSeasonConfig(std::shared_ptr<const BigSeasonConfig> config) {
        descriptions.clear();
        bigConfig = std::move(config);
    }

    const PointSeasonData& Data() const { return *m_Data; }
    const std::vector<SeasonDescription>& Descriptions() const { return descriptions; }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override { return m_Data->Clone(); }
    std::string RecordTypeName() const override { return PointSeasonData().RecordTypeName(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "PointSeasonController"; }

    MasterFSM::OperationStatus PreInit() override;

private:
    void Preload() { SetInstance(this); }
    // Every configured item the record's tracks lack, appended not collected.
    void Complete(PointSeasonData& record);
    void BuildDescriptions();

    std::shared_ptr<const BigSeasonConfig> bigConfig;
    std::unique_ptr<PointSeasonData> m_Data;
    std::vector<SeasonDescription> descriptions;
};

HOLLIN_CLASS(PointSeasonController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameScenePhase1", 100));
