/*
 * Keeps one soft balance per island in the record's wallet list. A credit, debit or reset finds
 * the live balance through FindForChange, edits it in place and then raises events; AddValue,
 * TryBuy and Buy take the island from CurrentIsland(). A change to an island without a wallet is
 * logged and refused, and AddOpenLocation is the way to add one after Load. Load completes the
 * list and repairs its balances, PreInit publishes the instance, and Initing subscribes to
 * location changes.
 */
#include "world/Currency/SoftCurrencyController.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "platform/engine/Log.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// Wallets an older record may lack; the first island and the event island are not among them.
constexpr Island kIslandsAddedOnLoad[] = {Island::Island2,    Island::Island3,    Island::Island4,
                                          Island::Island5,    Island::Island6,    Island::Continent1,
                                          Island::Continent2, Island::Continent3, Island::WeekendIsland};

std::string InBrackets(const std::string& text) { return "[" + text + "]"; }
}  // namespace

SoftCurrencyController::SoftCurrencyController() : m_Data(std::make_unique<SoftCurrencyData>()) {}

// Falls back to Island1 when no locations controller is injected, so calls without an island then
// act on the first island's wallet.
Island SoftCurrencyController::CurrentIsland() const {
    auto* locations = m_LocationsController.Size() > 0 ? m_LocationsController[0] : nullptr;
    return locations ? locations->CurrentIsland() : Island::Island1;
}

// The first wallet that matches and has a balance wins; one with a null balance counts as missing.
// The result is the live object in the record, not a copy.
std::shared_ptr<BigIntegerWrapper> SoftCurrencyController::Find(Island island, bool logMissing) const {
    for (auto& wallet : m_Data->softIslands)
        if (wallet.Island == island && wallet.CurrencyValue()) return wallet.CurrencyValue();
    if (logMissing) engine::Debug::LogError("SoftCurrencyData >> couldn't find currency value by island " + InBrackets(ToString(island)));
    return nullptr;
}

BigIntegerWrapper* SoftCurrencyController::FindForChange(Island island, std::string_view change, const BigIntegerWrapper& amount) const {
    auto balance = Find(island);
    if (!balance)
        DebugExtension::LogError(*this, "no wallet for island " + InBrackets(ToString(island)) + ", " + std::string(change) + " of " +
                                            amount.ToString() + " refused");
    // The raw pointer outlives the local shared one because the wallet also owns the balance. It
    // stays valid when softIslands grows, since the balance is a separate heap object, but not
    // once Load replaces the record.
    return balance.get();
}

std::shared_ptr<const SoftCurrencyController::ReadOnlyAmount> SoftCurrencyController::GetCurrencyValue() const {
    return GetCurrencyValue(CurrentIsland());
}

// The pointer follows later changes to the wallet, resets included, until Load replaces the
// record. For a missing wallet it is a new 0 that belongs to no wallet.
std::shared_ptr<const SoftCurrencyController::ReadOnlyAmount> SoftCurrencyController::GetCurrencyValue(Island island) const {
    if (auto balance = Find(island)) return balance;
    return std::make_shared<BigIntegerWrapper>();
}

// The first argument is the balance of the current island, the second the island that changed.
// With 40 on the current Island2, a credit of 5 to Island1 sends 40 and Island1.
void SoftCurrencyController::RaiseAfterChange(Island island) {
    auto current = GetCurrencyValue(CurrentIsland());
    AfterChangeValue.Invoke(*current, island);
}

void SoftCurrencyController::AddValue(const BigIntegerWrapper& value) { AddValueAtIsland(value, CurrentIsland()); }

void SoftCurrencyController::AddValueAtIsland(const BigIntegerWrapper& value, Island island) {
    // Amounts of 0 or less end here without a log or an event.
    if (value.Sign() <= 0) return;
    auto* balance = FindForChange(island, "credit", value);
    if (!balance) return;
    *balance += value;
    OnValueAdded.Invoke(value, island);
    RaiseAfterChange(island);
}

bool SoftCurrencyController::CanBuy(const BigIntegerWrapper& price) const { return CanBuyAtIsland(price, CurrentIsland()); }

bool SoftCurrencyController::CanBuyAtIsland(const BigIntegerWrapper& price, Island island) const {
    auto balance = Find(island);
    // Without a wallet only a price of 0 or less counts as affordable.
    return balance ? *balance >= price : price.Sign() <= 0;
}

bool SoftCurrencyController::TryBuy(const BigIntegerWrapper& price) { return TryBuyByIsland(price, CurrentIsland(), false); }

bool SoftCurrencyController::TryBuyByIsland(const BigIntegerWrapper& price, Island island, bool isFree) {
    // isFree does not waive the price, it only lifts this check: a price of 30 is still debited,
    // taking 100 to 70, while a price of 0 succeeds and leaves the balance as it was.
    if (price.Sign() <= 0 && !isFree) {
        engine::Debug::LogError("SoftCurrencyController >> price equal or less zero " + InBrackets(price.ToString()));
        return false;
    }
    auto* balance = FindForChange(island, "debit", price);
    if (!balance) return false;
    if (*balance >= price) {
        *balance -= price;
        RaiseAfterChange(island);
        return true;
    }
    DebugExtension::Log(*this, "not enough soft currency on " + ToString(island) + " for " + price.ToString());
    // Listeners get the island only, not the missing amount.
    OnShortage.Invoke(island);
    return false;
}

void SoftCurrencyController::Buy(const BigIntegerWrapper& price) { BuyByIsland(price, CurrentIsland()); }

void SoftCurrencyController::BuyByIsland(const BigIntegerWrapper& price, Island island) {
    // Unlike in TryBuyByIsland, a price of 0 passes without a flag; it leaves the balance alone
    // but still raises AfterChangeValue.
    if (price.Sign() < 0) {
        engine::Debug::LogError("SoftCurrencyController >> price less zero " + InBrackets(price.ToString()));
        return;
    }
    auto* balance = FindForChange(island, "debit", price);
    if (!balance) return;
    if (*balance < price) {
        DebugExtension::Log(*this, "not enough soft currency on " + ToString(island) + " for " + price.ToString());
        OnShortage.Invoke(island);
        return;
    }
    *balance -= price;
    RaiseAfterChange(island);
}

void SoftCurrencyController::ResetIslandCurrency(Island island, int defaultValue) {
    BigIntegerWrapper value(defaultValue);
    auto* balance = FindForChange(island, "reset", value);
    if (!balance) return;
    // Writing into the existing object keeps pointers from GetCurrencyValue attached to the
    // wallet.
    balance->SetValue(value.Value());
    // The event carries the whole new balance, not the difference: a reset from 70 to 10 reports
    // 10.
    OnValueAdded.Invoke(value, island);
    RaiseAfterChange(island);
}

void SoftCurrencyController::ResetEventIslandCurrency(const BigIntegerWrapper& defaultValue) {
    auto* balance = FindForChange(Island::EventLocation, "reset", defaultValue);
    if (!balance) return;
    balance->SetValue(defaultValue.Value());
    // Sends the event island's own balance, whichever island is current, and raises no
    // OnValueAdded, unlike ResetIslandCurrency.
    AfterChangeValue.Invoke(balance->Copy(), Island::EventLocation);
}

void SoftCurrencyController::ResetEventWeekendIslandCurrency(const BigIntegerWrapper& defaultValue) {
    auto* balance = FindForChange(Island::WeekendIsland, "reset", defaultValue);
    if (!balance) return;
    balance->SetValue(defaultValue.Value());
    // As with the event island, the amount sent is that of the wallet just reset, not of the
    // current island.
    AfterChangeValue.Invoke(balance->Copy(), Island::WeekendIsland);
}

void SoftCurrencyController::AddOpenLocation(const LocationKey& key) {
    // A repeated call for an island that has a balance changes nothing, so reopening a location
    // does not reset its money. The lookup does not log, as a missing wallet is the expected case
    // here.
    if (!Find(key.island, false)) m_Data->softIslands.emplace_back(m_DefaultValue, key.island);
}

std::unique_ptr<Data> SoftCurrencyController::GetSave() { return m_Data->Clone(); }

// Raises no events, and pointers handed out earlier by GetCurrencyValue keep the old record's
// balances.
void SoftCurrencyController::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<SoftCurrencyData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (!record) {
        m_Data = std::make_unique<SoftCurrencyData>();
        m_Data->softIslands.emplace_back(m_DefaultValue, Island::EventLocation);
    } else {
        data.release();
        m_Data.reset(record);
        // The test looks at the island alone, not through Find: a wallet in the old format has no
        // balance object yet, so Find would call it missing and a second wallet would be added
        // beside it.
        for (Island island : kIslandsAddedOnLoad)
            if (std::none_of(m_Data->softIslands.begin(), m_Data->softIslands.end(), [&](auto& w) { return w.Island == island; }))
                m_Data->softIslands.emplace_back(m_DefaultValue, island);
    }
    // Runs after the list is complete, so that each wallet ends with a balance object of 0 or
    // more. An old wallet of 1500 becomes 1500, one of -20 becomes 0.
    for (auto& wallet : m_Data->softIslands) {
        if (!wallet.CurrencyValue()) {
            wallet.SetCurrencyValue(std::make_shared<BigIntegerWrapper>(std::max(0.0, wallet.Value())));
            engine::Debug::Log("SoftCurrencyController >> switch to BigIntegerWrapper with value " + wallet.CurrencyValue()->ToString() +
                               " for island " + InBrackets(ToString(wallet.Island)));
        } else if (wallet.CurrencyValue()->Sign() < 0) {
            // No purchase takes a balance below zero; a stored negative one is damage.
            DebugExtension::LogError(*this, "negative balance " + wallet.CurrencyValue()->ToString() + " of island " +
                                                InBrackets(ToString(wallet.Island)) + " set to 0");
            wallet.SetCurrencyValue(std::make_shared<BigIntegerWrapper>());
        }
    }
}

void SoftCurrencyController::Preload() { SetInstance(this); }

MasterFSM::OperationStatus SoftCurrencyController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus SoftCurrencyController::Initing() {
    // Dropping the earlier subscription first keeps a repeated Initing from handling each move
    // twice.
    m_LocationSubscription.Reset();
    auto* locations = m_LocationsController.Size() > 0 ? m_LocationsController[0] : nullptr;
    if (locations)
        m_LocationSubscription = locations->OnAfterLocationChange().Subscribe([this](LocationKey key) { OnAfterLocationChange(key); });
    else
        DebugExtension::LogError(*this, "m_LocationsController is null");
    // A missing locations controller does not hold up the start; balances are then not announced
    // again on a move.
    return MasterFSM::kDone;
}

// A move changes which balance is current without changing a wallet, so it has to be announced
// here. The amount comes from CurrentIsland() at this moment; key supplies only the second
// argument.
void SoftCurrencyController::OnAfterLocationChange(const LocationKey& key) { RaiseAfterChange(key.island); }
