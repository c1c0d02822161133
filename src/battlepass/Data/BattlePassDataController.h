#pragma once
// Owns the save record of one pass. The training and weekend controllers may take over the
// save of the former single-pass game (OldPassSaveTakeover).
#include <memory>
#include <string>
#include <string_view>

#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Data/IBattlePassDataController.h"
#include "battlepass/Data/OldPassSaveTakeover.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"

class BattlePassDataController : public engine::Component,
                                 public MasterFSM::IControlEntity,
                                 public IDataController,
                                 public IBattlePassDataController {
public:
    std::string ID() const override { return m_Id; }
    BattlePassData& Data() override { return *m_Data; }

    // The controllers that may take over the old save share one takeover.
    void SetTakeover(std::shared_ptr<OldPassSaveTakeover> takeover) { m_Takeover = std::move(takeover); }

    int LoadOrder() const override { return 0; }
    std::unique_ptr<::Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return m_TypeName; }
    std::string RecordTypeName() const override { return BattlePassData().RecordTypeName(); }

    // Once every record is loaded: the old save goes once the new records reached the disk.
    MasterFSM::OperationStatus Initing() override;

protected:
    BattlePassDataController(std::string id, std::string_view typeName) : m_Id(std::move(id)), m_TypeName(typeName), m_Data(std::make_unique<BattlePassData>(m_Id)) {}

private:
    std::string m_Id;
    std::string_view m_TypeName;
    std::unique_ptr<BattlePassData> m_Data;
    std::shared_ptr<OldPassSaveTakeover> m_Takeover;
};
