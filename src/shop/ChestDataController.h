/*
 * The save system reads the record through GetSave and fills it through Load, while the shop edits
 * it in place through GetChestsData. Edits alone do not ask for a save; RequestSave does, by
 * raising the force-save event.
 */
#pragma once
// Keeps the free-chest views (ChestsData) with the game's saves.
#include <memory>
#include <string_view>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "shop/ChestsData.h"

class ChestDataController final : public SoloController<ChestDataController>,
                                  public MasterFSM::IControlEntity,
                                  public IDataController,
                                  public IForceSaveRequester {
public:
    int LoadOrder() const override { return 0; }
    // A copy is handed out, so later edits of the live record do not change a save in progress.
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "ChestDataController"; }
    std::string RecordTypeName() const override { return ChestsData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }
    // A free chest was taken: its view reaches the disk with the chest.
    void RequestSave() { m_OnForceSave.Invoke(); }

    MasterFSM::OperationStatus PreInit() override {
        SetInstance(this);
        return MasterFSM::kDone;
    }
    MasterFSM::OperationStatus Initing() override {
        SetInstance(this);
        return MasterFSM::kDone;
    }

    // The reference outlives a Load, which assigns into the same object, but pointers to single
    // chest entries do not.
    ChestsData& GetChestsData() { return m_Data; }

private:
    ChestsData m_Data;
    engine::Event<> m_OnForceSave;
};

HOLLIN_CLASS(ChestDataController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester>().Stage("GameScenePhase2", 6600));
