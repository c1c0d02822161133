/*
 * Keeps the gem balances and takes each change through the same steps: find the wallet, alter its
 * shared balance in place, then raise the events and ask for a save. A purchase that falls short
 * ends in OnShortage, whose settings carry a closure back to BuyShortage; that pays in hard
 * currency, credits the missing gems and runs the caller's callback. Load swaps the whole record
 * and repairs its balances without raising any of these events.
 */
#include "world/Currency/ContinentCurrencyController.h"

#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "world/Currency/GemsIconLoader.h"
#include "world/Currency/HardCurrencyController.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
std::string Bracketed(const std::string& text) { return "[" + text + "]"; }
}  // namespace

// A default record exists from the start, because Find reads m_Data without a null check even
// before Load.
ContinentCurrencyController::ContinentCurrencyController()
    : m_Data(std::make_unique<ContinentCurrencyData>()) {}

ContinentCurrencyController::~ContinentCurrencyController() = default;

void ContinentCurrencyController::Preload() {
    SetInstance(this);
    // A loader handed in earlier through SetIconsLoader is kept.
    if (!m_IconsLoader) m_IconsLoader = std::make_unique<GemsIconLoader>();
}

std::shared_ptr<BigIntegerWrapper> ContinentCurrencyController::Find(ContinentCurrencyType type) const {
    for (auto& wallet : m_Data->m_SoftType)
        if (wallet.SuperManagerSoft == type && wallet.CurrencyValue()) return wallet.CurrencyValue();
    DebugExtension::LogError(*this, "couldn't find currency value by type " + Bracketed(ToString(type)));
    return nullptr;
}

// Adds a second log entry naming the refused operation and its amount. The raw pointer stays valid
// because the wallet still holds the balance; use it at once and do not store it.
BigIntegerWrapper* ContinentCurrencyController::FindForChange(ContinentCurrencyType type, std::string_view change,
                                                              const BigIntegerWrapper& amount) const {
    auto balance = Find(type);
    if (!balance)
        DebugExtension::LogError(*this, "no wallet for " + Bracketed(ToString(type)) + ", " + std::string(change) + " of " + amount.ToString() +
                                            " refused");
    return balance.get();
}

std::shared_ptr<const ContinentCurrencyController::ReadOnlyAmount> ContinentCurrencyController::GetCurrencyValue(ContinentCurrencyType type) const {
    if (auto balance = Find(type)) return balance;
    return std::make_shared<BigIntegerWrapper>();
}

void ContinentCurrencyController::NotifyChange(ContinentCurrencyType type) {
    // The event carries the BlueGems balance whichever type changed, so listeners for another gem
    // must query that balance themselves.
    auto blue = GetCurrencyValue(ContinentCurrencyType::BlueGems);
    AfterChangeValue.Invoke(*blue, type);
    // Listeners hear of the change at once, the save request follows 0.1 s later. Each change
    // schedules its own request.
    tween::Tween::DelayedCall(m_ForceSaveDelay, [this] { m_OnForceSave.Invoke(); }, true)->SetTarget(this);
}

void ContinentCurrencyController::AddValue(const BigIntegerWrapper& value, ContinentCurrencyType type) {
    // Only negative amounts are refused; a credit of 0 still raises the events.
    if (value.Sign() < 0) {
        DebugExtension::LogError(*this, "doesn't correct added value " + Bracketed(value.ToString()) + " of " + ToString(type));
        return;
    }
    auto* balance = FindForChange(type, "credit", value);
    if (!balance) return;
    *balance += value;
    OnValueAdded.Invoke(value, type);
    NotifyChange(type);
}

void ContinentCurrencyController::RestGems(ContinentCurrencyType type) {
    BigIntegerWrapper zero;
    auto* balance = FindForChange(type, "reset", zero);
    if (!balance) return;
    balance->SetValue(zero.Value());
    OnValueAdded.Invoke(zero, type);
    NotifyChange(type);
}

bool ContinentCurrencyController::CanBuy(const BigIntegerWrapper& price, ContinentCurrencyType type) const {
    return GetCurrencyValue(type)->Value() >= price.Value();
}

bool ContinentCurrencyController::TryBuy(const BigIntegerWrapper& price, ContinentCurrencyType type, std::function<void()> callback) {
    if (price.Sign() < 0) {
        DebugExtension::LogError(*this, "price less zero " + Bracketed(price.ToString()));
        return false;
    }
    auto* balance = FindForChange(type, "debit", price);
    if (!balance) return false;
    // A price equal to the balance is affordable and leaves 0. A debit raises AfterChangeValue but
    // not OnValueAdded.
    if (*balance >= price) {
        *balance -= price;
        NotifyChange(type);
        return true;
    }
    // Nothing has been debited at this point. False means the purchase did not happen, even if the
    // player then buys the missing gems.
    ShowPriceGem(price, type, std::move(callback));
    return false;
}

BigIntegerWrapper ContinentCurrencyController::GetGemUnitPrice(ContinentCurrencyType type) {
    BigIntegerWrapper reward(m_DefaultCounGems);
    // Only the first source counts. Without one, or without a sum for this type, the reward stays
    // 1 and a gem costs the full 1500.
    auto* source = m_RewardsSource.Size() > 0 ? m_RewardsSource[0] : nullptr;
    auto sums = source ? source->GetAllRewardsLastActiveLocation() : std::nullopt;
    auto index = static_cast<std::size_t>(type);
    if (sums && index < sums->size() && (*sums)[index]) {
        if ((*sums)[index]->Sign() > 0) reward = *(*sums)[index];
        else
            // A mine that pays nothing of this gem would make the price a division by zero.
            DebugExtension::LogError(*this, "summed reward of " + ToString(type) + " is " + (*sums)[index]->ToString() + ", priced as " +
                                                std::to_string(m_DefaultCounGems));
    }
    // The ceiling of m_DefaultPrice / reward in whole numbers: a real ratio would round a
    // tiny share down to a free gem.
    BigIntegerWrapper price(m_DefaultPrice);
    // With a reward of 400 this is (1500 + 399) / 400 = 4, where plain division would give 3; with
    // a reward of 2000 it is 3499 / 2000 = 1, not 0.
    return (price + reward - 1) / reward;
}

void ContinentCurrencyController::ShowPriceGem(const BigIntegerWrapper& price, ContinentCurrencyType type, std::function<void()> callback) {
    BigIntegerWrapper shortage = price - GetCurrencyValue(type)->Value();
    if (shortage.Sign() <= 0) {
        DebugExtension::LogError(*this, "nothing missing of " + ToString(type) + " for price " + price.ToString());
        return;
    }
    // For a price of 30 and a balance of 12 the shortage is 18; at 4 per gem the offer is 72.
    BigIntegerWrapper hardPrice = GetGemUnitPrice(type) * shortage;
    // The popup may outlive this controller, so the closure keeps a Ref and does nothing once the
    // controller is gone. Shortage and price are captured by value: the player pays what was
    // offered, even if the balance changes meanwhile.
    engine::Ref<ContinentCurrencyController> self(this);
    GemsShortagePopupSettings settings(
        [self, shortage, hardPrice, type, callback](std::function<void()> popupAction) {
            if (auto* controller = self.Get()) controller->BuyShortage(shortage, hardPrice, type, popupAction, callback);
        },
        shortage, GetName(type), GetIcon(type), hardPrice);
    DebugExtension::Log(*this, "not enough " + ToString(type) + ", missing " + shortage.ToString() + ", offered for " + hardPrice.ToString());
    OnShortage.Invoke(settings);
}

void ContinentCurrencyController::BuyShortage(const BigIntegerWrapper& shortage, const BigIntegerWrapper& hardPrice, ContinentCurrencyType type,
                                              const std::function<void()>& popupAction, const std::function<void()>& callback) {
    auto* hard = HardCurrencyController::Instance();
    if (!hard) {
        DebugExtension::LogError(*this, "HardCurrencyController is missing, gems not bought");
        return;
    }
    // Payment comes first, so a refused one credits nothing and leaves the popup action and the
    // callback unrun. The callback goes last, when the gems are already in the wallet; they are
    // credited, not spent, so the purchase itself is still to be made.
    if (!hard->TryBuy(hardPrice, m_Gems, "nothing")) return;
    AddValue(shortage, type);
    if (popupAction) popupAction();
    if (callback) callback();
}

std::string ContinentCurrencyController::GetName(ContinentCurrencyType type) {
    // Built once: the names keep the language of their first use.
    if (m_GemsNames.empty()) {
        m_GemsNames[ContinentCurrencyType::BlueGems] = TextLocalizer::Localize("mainland/gems_1");
        m_GemsNames[ContinentCurrencyType::PurpleGems] = TextLocalizer::Localize("mainland/gems_2");
        m_GemsNames[ContinentCurrencyType::YellowGems] = TextLocalizer::Localize("mainland/gems_3");
    }
    auto it = m_GemsNames.find(type);
    return it == m_GemsNames.end() ? ToString(type) : it->second;
}

std::string ContinentCurrencyController::GetIcon(ContinentCurrencyType type) {
    auto it = m_GemsIcons.find(type);
    if (it != m_GemsIcons.end()) return it->second;
    // The empty result is not cached, so a later call can still load the icon once a loader
    // exists.
    if (!m_IconsLoader) return {};
    return m_GemsIcons[type] = m_IconsLoader->LoadGems(type);
}

void ContinentCurrencyController::AddReward(const RewardRef& reward, int amount, bool) {
    // An id that matches no wallet is logged and refused by AddValue.
    AddValue(BigIntegerWrapper(amount), static_cast<ContinentCurrencyType>(reward.ID()));
}

void ContinentCurrencyController::Load(std::unique_ptr<Data> data) {
    // Null data gives the defaults silently; a record of another type gives them with an error.
    auto* record = dynamic_cast<ContinentCurrencyData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership passes from data to m_Data; without the release both would delete the same
        // record.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<ContinentCurrencyData>();
    }
    for (auto& wallet : m_Data->m_SoftType) {
        auto& balance = wallet.CurrencyValue();
        // Find skips wallets with a null balance, so an unrepaired one would refuse every credit
        // and debit.
        if (!balance || balance->Sign() < 0) {
            DebugExtension::LogError(*this, "balance of " + ToString(wallet.SuperManagerSoft) + " is " + (balance ? balance->ToString() : "missing") +
                                                ", set to 0");
            wallet.SetCurrencyValue(std::make_shared<BigIntegerWrapper>());
        }
    }
}

MasterFSM::OperationStatus ContinentCurrencyController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}
