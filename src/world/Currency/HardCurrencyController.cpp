/*
 * Credits and debits the single hard-currency balance in the record and keeps a separate snapshot
 * of it for readers. AddValue and Purchase share one order: change the balance, retake the
 * snapshot, then raise events, so listeners read the new amount. TryBuy and Buy differ in the
 * prices they let through and both end in Purchase. Load swaps in the stored record and repairs
 * its balance without raising a change event.
 */
#include "world/Currency/HardCurrencyController.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

using Utility::Datas::BigIntegerWrapper;

// Without a snapshot here CurrencyValue() would return null until Load.
HardCurrencyController::HardCurrencyController() : m_Data(std::make_unique<HardCurrencyData>()) { TakeSnapshot(); }

void HardCurrencyController::TakeSnapshot() { m_CopyCurrencyValue = std::make_shared<BigIntegerWrapper>(Balance().Copy()); }

void HardCurrencyController::NotifyChange() {
    AfterChangeValue.Invoke(*m_CopyCurrencyValue);
    // Each change asks on its own; the save system drops requests that come too close together.
    tween::Tween::DelayedCall(m_ForceSaveDelay, [this] { m_OnForceSave.Invoke(); }, true)->SetTarget(this);
}

void HardCurrencyController::AddValue(const BigIntegerWrapper& value) {
    if (value.Sign() < 0) {
        engine::Debug::LogError("HardCurrency >>> doesn't correct added value [" + value.ToString() + "]");
        return;
    }
    Balance() += value;
    TakeSnapshot();
    OnChangeSimple.Invoke();
    OnValueAdded.Invoke(value);
    NotifyChange();
}

bool HardCurrencyController::CanBuy(const BigIntegerWrapper& price) const { return Balance() >= price; }

// A balance equal to the price is enough and leaves 0. With a balance of 50 and a price of 80
// nothing is debited and OnShortage receives 30.
bool HardCurrencyController::Purchase(const BigIntegerWrapper& price, const std::string& type, const std::string& item) {
    if (Balance() >= price) {
        Balance() -= price;
        TakeSnapshot();
        NotifyChange();
        for (auto* analytics : m_AnalyticEvents.Items()) analytics->SendCashSpend(type, item, price.ToString());
        OnBuy.Invoke(price);
        return true;
    }
    BigIntegerWrapper missing = price - Balance();
    DebugExtension::Log(*this, "not enough hard currency for " + type + " " + item + ", missing " + missing.ToString());
    OnShortage.Invoke(missing);
    return false;
}

bool HardCurrencyController::TryBuy(const BigIntegerWrapper& price, const std::string& type, const std::string& item) {
    if (price.Sign() < 0) {
        engine::Debug::LogError("HardCurrencyController >> price less zero [" + price.ToString() + "]");
        return false;
    }
    // A price of 0 debits nothing, yet still raises AfterChangeValue and OnBuy, sends the
    // analytics event and requests a save.
    return Purchase(price, type, item);
}

void HardCurrencyController::Buy(const BigIntegerWrapper& price, const std::string& type, const std::string& item) {
    if (price.Sign() <= 0) {
        engine::Debug::LogError("HardCurrencyController >> price equal or less zero [" + price.ToString() + "]");
        return;
    }
    Purchase(price, type, item);
}

void HardCurrencyController::AddReward(const RewardRef&, int amount, bool) { AddValue(BigIntegerWrapper(amount)); }

void HardCurrencyController::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<HardCurrencyData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<HardCurrencyData>();
    }
    if (!m_Data->CurrencyValue()) {
        // An old balance of 250 becomes 250 and a negative one becomes 0. With 0.0 as the first
        // argument, a NaN also gives 0, because the comparison fails.
        m_Data->SetCurrencyValue(std::make_shared<BigIntegerWrapper>(std::max(0.0, m_Data->Value())));
        engine::Debug::Log("HardCurrencyController >> switch to BigIntegerWrapper with value " + Balance().ToString());
    } else if (Balance().Sign() < 0) {
        // No purchase takes the balance below zero; a stored negative one is damage.
        DebugExtension::LogError(*this, "negative balance " + Balance().ToString() + " set to 0");
        m_Data->SetCurrencyValue(std::make_shared<BigIntegerWrapper>());
    }
    // The snapshot still holds the amount of the replaced record until this call.
    TakeSnapshot();
}

MasterFSM::OperationStatus HardCurrencyController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}
