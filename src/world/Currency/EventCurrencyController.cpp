/*
 * Loads and saves the old event record but never credits it: AddValue and AddReward pass their
 * amounts on to SoftCurrencyController. A credit therefore needs that controller's instance;
 * without one it is logged and dropped. Load leaves m_Data with a balance object in each case,
 * converting the old real-number field when the record has none.
 */
#include "world/Currency/EventCurrencyController.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "platform/engine/Log.h"
#include "world/Currency/SoftCurrencyController.h"

using Utility::Datas::BigIntegerWrapper;

EventCurrencyController::EventCurrencyController() : m_Data(std::make_unique<EventCurrencyData>()) {}

void EventCurrencyController::AddValue(const BigIntegerWrapper& value) {
    DebugExtension::LogError(*this, "This call should not be there, send the log to the developers");
    auto* soft = SoftCurrencyController::Instance();
    if (!soft) {
        DebugExtension::LogError(*this, "SoftCurrencyController is missing, credit of " + value.ToString() + " refused");
        return;
    }
    // An amount of 0 or less is dropped there without a message.
    soft->AddValueAtIsland(value, Island::EventLocation);
}

void EventCurrencyController::AddReward(const RewardRef&, int amount, bool) { AddValue(BigIntegerWrapper(amount)); }

void EventCurrencyController::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<EventCurrencyData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // data and record point to the same object, so data gives it up before m_Data takes it;
        // otherwise it would be deleted twice.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<EventCurrencyData>();
    }
    if (!m_Data->CurrencyValue()) {
        m_Data->SetCurrencyValue(std::make_shared<BigIntegerWrapper>(std::max(0.0, m_Data->Value())));
        engine::Debug::Log("EventCurrencyController >> switch to BigIntegerWrapper with value " + m_Data->CurrencyValue()->ToString());
    }
}

MasterFSM::OperationStatus EventCurrencyController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}
