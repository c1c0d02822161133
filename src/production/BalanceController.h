#pragma once
// Keeps the remote balance record and, at load, lays its non-empty level tables over the
// built-in ones of the all-lines asset. A table the record does not hold stays as built.
#include <memory>
#include <string_view>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "production/AllProductionLineConfig.h"
#include "production/BalanceData.h"

class BalanceController final : public SoloController<BalanceController>, public MasterFSM::IControlEntity, public IDataController {
public:
    BalanceController();

    // What the record's tables are laid over; none leaves every table as it is.
    void SetAllProductionLineConfig(std::shared_ptr<AllProductionLineConfig> config) { allProductionLineConfig = std::move(config); }
    const BalanceData& Data() const { return *m_Data; }

    // Takes the remote loader's tables into the record and applies them.
    void UpdateBalance();

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "BalanceController"; }
    std::string RecordTypeName() const override { return BalanceData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

private:
    void LoadBalance();
    void Setbalance();

    std::shared_ptr<AllProductionLineConfig> allProductionLineConfig;
    std::unique_ptr<BalanceData> m_Data;
};

HOLLIN_CLASS(BalanceController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameScenePhase2", -7900));
