/*
 * Keeps one FortuneWheelData in memory and serves it from two sides. The save system clones and
 * replaces it as a Data, while the wheel reads and changes it through IFortuneWheelDataController.
 * Setters and list references change memory alone; RequestSave raises the event that asks for a
 * write. Load swaps the whole record, so a reference or sub-record fetched before it belongs to
 * the old one and has to be fetched again.
 */
#pragma once
// Owns the wheel's save record; the other parts of the wheel change its lists in place.
#include <memory>
#include <optional>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "events/FortuneWheel/FortuneWheelData.h"
#include "platform/engine/Event.h"

namespace MetaGame::FortuneWheel {

class IFortuneWheelDataController {
public:
    virtual ~IFortuneWheelDataController() = default;
    virtual std::shared_ptr<::MetaGame::FortuneWheel::DataOfTrys> GetDataOfTrys() = 0;
    // The record's own slot queue.
    virtual std::vector<int>& NotShowedRewards() = 0;
    virtual std::vector<int>& NotShowedAdditionalRewards() = 0;
    virtual std::optional<SerializedDateTime> GetStartDate() const = 0;
    virtual void SetStartDate(std::optional<SerializedDateTime> date) = 0;
    virtual int GetAllCountOfTrys() const = 0;
    virtual void SetAllCountOfTrys(int count) = 0;
    // May be null, unlike GetDataOfTrys: a loaded file can leave it so, and neither the record nor
    // this getter rebuilds it. Callers check, and store a new one through
    // SetAdditionalRewardsData.
    virtual std::shared_ptr<::MetaGame::FortuneWheel::AdditionalRewardsData> GetAdditionalRewardsData() = 0;
    virtual void SetAdditionalRewardsData(std::shared_ptr<::MetaGame::FortuneWheel::AdditionalRewardsData> data) = 0;
    virtual bool GetIsShowSpinSpinYouWin() const = 0;
    virtual void SetIsShowSpinSpinYouWin(bool value) = 0;
    virtual bool GetWasOpenFortuneWheelInThisCycle() const = 0;
    virtual void SetWasOpenFortuneWheelInThisCycle(bool value) = 0;
    // The record is written now: what was just granted or reset must survive a kill.
    virtual void RequestSave() = 0;
};

class FortuneWheelDataController final : public SoloController<FortuneWheelDataController>,
                                         public MasterFSM::IControlEntity,
                                         public IDataController,
                                         public IForceSaveRequester,
                                         public IFortuneWheelDataController {
public:
    std::shared_ptr<::MetaGame::FortuneWheel::DataOfTrys> GetDataOfTrys() override;
    std::vector<int>& NotShowedRewards() override { return m_Data->SlotIds; }
    std::vector<int>& NotShowedAdditionalRewards() override { return m_Data->NotShowedAdditionalRewards; }
    std::optional<SerializedDateTime> GetStartDate() const override { return m_Data->StartDate; }
    // An empty optional clears the date.
    void SetStartDate(std::optional<SerializedDateTime> date) override { m_Data->StartDate = std::move(date); }
    int GetAllCountOfTrys() const override { return m_Data->AllCountOfTrys; }
    void SetAllCountOfTrys(int count) override { m_Data->AllCountOfTrys = count; }
    std::shared_ptr<::MetaGame::FortuneWheel::AdditionalRewardsData> GetAdditionalRewardsData() override { return m_Data->AdditionalRewardsData; }
    // Keeps the pointer as given, null included, so the caller goes on sharing the object with the
    // record.
    void SetAdditionalRewardsData(std::shared_ptr<::MetaGame::FortuneWheel::AdditionalRewardsData> data) override { m_Data->AdditionalRewardsData = std::move(data); }
    bool GetIsShowSpinSpinYouWin() const override { return m_Data->IsShowSpinSpinYouWin; }
    void SetIsShowSpinSpinYouWin(bool value) override { m_Data->IsShowSpinSpinYouWin = value; }
    bool GetWasOpenFortuneWheelInThisCycle() const override { return m_Data->WasOpenFortuneWheelInThisCycle; }
    void SetWasOpenFortuneWheelInThisCycle(bool value) override { m_Data->WasOpenFortuneWheelInThisCycle = value; }
    // Writes nothing itself; the writing is left to the subscribers of OnForceSave. Call it after
    // the changes it should cover.
    void RequestSave() override { m_OnForceSave.Invoke(); }

    // Refers to the live record and dangles once Load has replaced it.
    FortuneWheelData& Record() { return *m_Data; }

    int LoadOrder() const override { return 0; }
    // Hands out a clone, so the controller keeps owning the live record.
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "MetaGame.FortuneWheel.FortuneWheelDataController"; }
    // Asks a temporary record for the name, so it is the name of the type that Load accepts.
    std::string RecordTypeName() const override { return FortuneWheelData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    MasterFSM::OperationStatus PreInit() override;

private:
    // Exists from construction, so the accessors can dereference it unchecked even before the
    // first Load.
    std::unique_ptr<FortuneWheelData> m_Data = std::make_unique<FortuneWheelData>();
    engine::Event<> m_OnForceSave;
};

HOLLIN_CLASS(FortuneWheelDataController, .MonoController()
                                             .Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester, IFortuneWheelDataController>()
                                             .Stage("GameScenePhase2", 7490));

}  // namespace MetaGame::FortuneWheel
