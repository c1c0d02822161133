#pragma once
// Keeps the record of the older, separate event wallet; event money itself is the soft
// wallet of the event island, where credits addressed to the event currency are forwarded.
#include <memory>
#include <string_view>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "world/Currency/EventCurrencyData.h"
#include "world/Rewards/RewardRef.h"

class EventCurrencyController final : public SoloController<EventCurrencyController>, public MasterFSM::IControlEntity, public IDataController {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    EventCurrencyController();

    // Credits the soft wallet of the event island (and reports the call: nothing should
    // still address the old wallet).
    void AddValue(const BigIntegerWrapper& value);
    void AddReward(const RewardRef& reward, int amount, bool needRefrash);

    int LoadOrder() const override { return 9; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "EventCurrencyController"; }
    std::string RecordTypeName() const override { return EventCurrencyData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

    const EventCurrencyData& GetData() const { return *m_Data; }

private:
    void Preload() { SetInstance(this); }

    std::unique_ptr<EventCurrencyData> m_Data;
};

HOLLIN_CLASS(EventCurrencyController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameScenePhase2", 1700));
