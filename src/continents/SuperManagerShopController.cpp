/*
 * Sells super managers as random draws: gems pay for a draw, hard currency for rerolling the one
 * just drawn. Initing gathers the other controllers into a set of callbacks, and Initialization
 * stores it and opens the shop once the required parts exist. UpdateSettings builds the cards, the
 * price and the pool of managers not yet owned, and gives the window its callbacks. Outside the
 * tutorial, Buy and Change draw from that pool, so it has to be rebuilt after ownership changes.
 * m_RandomElement ties a purchase to its later rerolls and its log entry.
 */
#include "continents/SuperManagerShopController.h"

#include <algorithm>

#include "continents/ContinentTasksController.h"
#include "core/Hollin/Beans.h"
#include "core/WeightedRandomSelection.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"
#include "supermanagers/ISuperManagerFragments.h"
#include "supermanagers/SuperManagerConstant.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"

// A missing managers record or table leaves the earlier services untouched. Missing prices are
// noticed after the copy, so cards can still be built from the new services, but this call then
// does not set m_Ready, which Buy, Change and UpdateSettings require.
void SuperManagerShopController::Initialization(const Services& services) {
    if (!services.managersData) {
        engine::Debug::LogError("SuperManagerShopController >>> managersData == null");
        return;
    }
    if (!services.managersConfig) {
        engine::Debug::LogError("SuperManagerShopController >>> managersConfig == null");
        return;
    }
    m_SuperManagerConstantMultiplier = 1;
    m_Services = services;
    if (!m_Services.prices) {
        engine::Debug::LogError("SuperManagerShopController >>> result.Success == false");
        return;
    }
    m_Ready = true;
    UpdateSettings();
}

const SuperManagerData* SuperManagerShopController::FindData(int id) const {
    if (!m_Services.managersData) return nullptr;
    for (const auto& group : m_Services.managersData->GroupsData())
        if (group)
            for (const auto& data : group->Data())
                if (data && data->Id() == id) return data.get();
    return nullptr;
}

// Only the config's own production group is searched, so a record with the same id in another
// group does not count; FindData looks through every group.
bool SuperManagerShopController::IsOwned(const SuperManagerConfig& config) const {
    if (!m_Services.managersData) return false;
    for (const auto& group : m_Services.managersData->GroupsData())
        if (group && group->Group() == config.m_ProductionGroup)
            for (const auto& data : group->Data())
                if (data && data->Id() == config.m_Id) return true;
    return false;
}

// Each owned manager outside the offers moves the price one row on: with two regular managers and
// one offer manager owned, `bought` is 2 and the third row applies. Past the last row, or without
// prices or table, the answer is -1, which Buy refuses.
Utility::Datas::BigIntegerWrapper SuperManagerShopController::GetCurrentSuperManagerPrice() const {
    if (!m_Services.prices || !m_Services.managersConfig) return Utility::Datas::BigIntegerWrapper(-1);
    int bought = 0;
    for (const auto& config : m_Services.managersConfig->Configs())
        if (IsOwned(config) && !config.m_inOffer) ++bought;
    const auto& rows = m_Services.prices->ContinentRewardsConfigsList;
    if (bought < static_cast<int>(rows.size())) return rows[static_cast<std::size_t>(bought)].Price;
    return Utility::Datas::BigIntegerWrapper(-1);
}

SuperManagerShopCard SuperManagerShopController::GetSuperManagerCardSettings(int id, bool isBuy) const {
    SuperManagerShopCard card;
    card.m_Id = id;
    card.m_IsBuy = isBuy;
    card.m_NameManager = m_Services.localize ? m_Services.localize(m_NamePrefix + std::to_string(id)) : m_NamePrefix + std::to_string(id);
    if (m_Services.managersConfig)
        for (const auto& config : m_Services.managersConfig->Configs())
            if (config.m_Id == id) {
                card.m_Rarity = config.m_Rarity;
                card.m_Group = config.m_ProductionGroup;
                card.m_IsOffer = config.m_inOffer;
            }
    card.m_PiecesNow = m_Services.fragmentsCount ? m_Services.fragmentsCount(id) : 0;
    const SuperManagerData* data = isBuy ? FindData(id) : nullptr;
    if (data) {
        card.m_Level = data->Level();
        // Kept within the indices of FragmentsForStar for the lookup below: a negative star count
        // becomes 0, and one past the end becomes the last index.
        card.m_Star = std::clamp(data->Stars(), 0, static_cast<int>(SuperManagerConstant::FragmentsForStar.size()) - 1);
        card.m_PiecesForUP = SuperManagerConstant::FragmentsForNextStar(card.m_Star);
        // levelPrice yields the gem type first and the amount second, the reverse of the order
        // canBuyGems takes. Without a price for the level, m_IsUpdate is left as it was.
        if (m_Services.levelPrice && m_Services.canBuyGems)
            if (auto price = m_Services.levelPrice(card.m_Level, card.m_Rarity)) card.m_IsUpdate = m_Services.canBuyGems(price->second, price->first);
    } else {
        card.m_PiecesForUP = m_FragmentsToBuy;
    }
    return card;
}

void SuperManagerShopController::UpdateSettings() {
    if (!m_Ready) return;
    SuperManagerShopViewSettings settings;
    // Rebuilt from scratch, or managers bought since the last refresh would stay in the pool. It
    // holds pointers into the config table, whose entries must stay in place until the next
    // rebuild.
    m_ElementWithWeights.clear();
    for (const auto& config : m_Services.managersConfig->Configs()) {
        const bool owned = IsOwned(config);
        settings.SuperManagerCardSettings.push_back(GetSuperManagerCardSettings(config.m_Id, owned));
        if (!owned) m_ElementWithWeights.push_back(&config);
        if (config.m_inOffer) ++settings.ShopSuperManagerCount;
    }
    settings.Price = m_Services.managersConfig->TutorMode() ? Utility::Datas::BigIntegerWrapper(0) : GetCurrentSuperManagerPrice();
    settings.IconCurrency = m_Services.gemIcon ? m_Services.gemIcon(GetContinentCurrencyType()) : std::string();
    settings.ContinentRewardsConfigs = m_Services.prices;
    // The callbacks keep their own copy, so the window charges and logs the price it was built
    // with, even after the purchase has moved the shop to the next row.
    const Utility::Datas::BigIntegerWrapper price = settings.Price;
    settings.Buy = [this, price] { Buy(price, GetContinentCurrencyType()); };
    settings.Change = [this] { Change(); };
    settings.CloseGetWindow = [this, price] {
        SendLogEvenGetSupermanager(price);
        UpdateShopWindowSettings();
    };
    settings.OpenBriefcase = m_Services.openBriefcase;
    settings.OpenEquipment = m_Services.openEquipment;
    settings.OpenMine = m_Services.openMine;
    if (settings.SuperManagerCardSettings.empty())
        engine::Debug::LogError("SuperManagerShopViewSettings >>> superManagerCardSettings == null || superManagerCardSettings.Count == 0");
    m_Settings = std::move(settings);
    if (m_Services.settingsChanged) m_Services.settingsChanged(m_Settings);
}

// Tutorial mode ignores pool and weights and returns one fixed manager, or null if the table lacks
// it. Otherwise the selector picks an index by weight; an empty pool, a failed draw or an index
// outside the pool gives null, which Buy and Change turn into a refusal.
const SuperManagerConfig* SuperManagerShopController::RandomElementGenerator() {
    if (!m_Services.managersConfig) return nullptr;
    if (m_Services.managersConfig->TutorMode()) {
        for (const auto& config : m_Services.managersConfig->Configs())
            if (config.m_Id == m_TutorManagerId) return &config;
        return nullptr;
    }
    if (!m_Services.random || m_ElementWithWeights.empty()) return nullptr;
    auto index = m_Services.random->TryGetRandomIndex(m_ElementWithWeights.size(), [this](std::size_t i) { return m_ElementWithWeights[i]->Weight(); });
    if (!index.Success || index.Value >= m_ElementWithWeights.size()) return nullptr;
    return m_ElementWithWeights[index.Value];
}

bool SuperManagerShopController::Buy(const Utility::Datas::BigIntegerWrapper& price, ContinentCurrencyType gemType) {
    if (!m_Ready || !m_Services.tryBuyGems) return false;
    if (price < 0) {
        engine::Debug::LogError("SuperManagerShopController >> every price row is used, nothing to buy");
        return false;
    }
    // The draw comes before the payment: with nothing left to draw no gem is spent.
    const SuperManagerConfig* drawn = RandomElementGenerator();
    if (!drawn) {
        engine::Debug::LogError("SuperManagerShopController >> no super manager left to draw, the purchase is refused");
        return false;
    }
    if (!m_Services.tryBuyGems(price, gemType)) return false;
    // State changes only after the payment succeeded, so a refused one leaves the previous draw in
    // place. A new purchase also sets the reroll multiplier back to 1.
    m_SuperManagerConstantMultiplier = 1;
    m_RandomElement = drawn;
    if (m_Services.addManager) m_Services.addManager(drawn->m_Id);
    if (m_Services.viewBuy) m_Services.viewBuy();
    return true;
}

bool SuperManagerShopController::Change() {
    if (!m_Ready || !m_RandomElement || !m_Services.tryBuyHard) return false;
    const SuperManagerConfig* drawn = RandomElementGenerator();
    if (!drawn) {
        engine::Debug::LogError("SuperManagerShopController >> no super manager to draw, the reroll is refused");
        return false;
    }
    // PriceChange() is evaluated before the multiplier grows: it stands at 1 for the first reroll
    // after a purchase and at 2 for the second. A refused payment does not raise it.
    if (!m_Services.tryBuyHard(Utility::Datas::BigIntegerWrapper(PriceChange()))) return false;
    const int oldId = m_RandomElement->m_Id;
    m_RandomElement = drawn;
    if (m_Services.replaceManager) m_Services.replaceManager(oldId, drawn->m_Id);
    ++m_SuperManagerConstantMultiplier;
    if (m_Services.viewChange) m_Services.viewChange();
    return true;
}

// Runs when the get window closes, so after rerolls it reports the final manager together with the
// gem price of the purchase. Without a draw there is nothing to report.
void SuperManagerShopController::SendLogEvenGetSupermanager(const Utility::Datas::BigIntegerWrapper& price) {
    if (!m_RandomElement) return;
    const std::string key = m_NamePrefix + std::to_string(m_RandomElement->m_Id);
    SuperManagerAnalytic(m_Services.analytics)
        .LogEvenGetSupermanager(m_RandomElement->m_Id, m_Services.localize ? m_Services.localize(key) : key, m_RandomElement->m_Rarity, price.ToString(),
                                m_Reason);
}

// Writes the flag only when it differs. No settings are rebuilt here, so the price in them follows
// at the next UpdateSettings.
void SuperManagerShopController::SetTutorMode(bool tutorMode) {
    if (m_Services.managersConfig && m_Services.managersConfig->TutorMode() != tutorMode) m_Services.managersConfig->SetTutorMode(tutorMode);
}

MasterFSM::OperationStatus SuperManagerShopController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus SuperManagerShopController::Initing() {
    auto* managers = SuperManagersController::Instance();
    if (!managers || !managers->ManagersConfig()) return MasterFSM::kDone;  // the feature is off
    Services services;
    // Without a provider or a price config `prices` stays null, and Initialization then does not
    // open the shop.
    if (auto* provider = m_ConfigsProvider.Get()) {
        auto result = provider->TryGetConfig<ContinentRewardsConfigs>();
        if (result.Success) services.prices = result.Value;
    }
    services.managersData = &managers->ManagersData();
    // The tutorial flag is the only thing the shop changes in the table.
    services.managersConfig = const_cast<SuperManagersConfig*>(managers->ManagersConfig());
    // The services get a bare pointer to the selector, so m_OwnRandom has to keep it alive while
    // draws can happen.
    m_OwnRandom = std::make_unique<Scripts::Weights::WeightedRandomSelection>();
    services.random = m_OwnRandom.get();
    // The currency controllers are looked up at call time, so a missing one refuses the payment at
    // that moment instead of being fixed as null at startup.
    services.tryBuyGems = [](const Utility::Datas::BigIntegerWrapper& price, ContinentCurrencyType type) {
        auto* gems = ContinentCurrencyController::Instance();
        return gems && gems->TryBuy(price, type, nullptr);
    };
    services.canBuyGems = [](const Utility::Datas::BigIntegerWrapper& price, ContinentCurrencyType type) {
        auto* gems = ContinentCurrencyController::Instance();
        return gems && gems->CanBuy(price, type);
    };
    services.tryBuyHard = [](const Utility::Datas::BigIntegerWrapper& price) {
        auto* hard = HardCurrencyController::Instance();
        return hard && hard->TryBuy(price, "BuyingStore", "nothing");
    };
    // Unlike the currency lookups, these callbacks keep the pointer found above, so they must not
    // run after the super managers controller is gone.
    services.addManager = [managers](int id) { return managers->AddManager(id); };
    services.replaceManager = [managers](int oldId, int newId) { managers->ReplacementManager(oldId, newId); };
    services.fragmentsCount = [this](int id) {
        auto* fragments = m_SuperManagerFragments.Get();
        return fragments ? fragments->GetFragments(id) : 0;
    };
    services.levelPrice = [managers](int level, ManagerRarity rarity) -> std::optional<std::pair<ContinentCurrencyType, Utility::Datas::BigIntegerWrapper>> {
        auto price = managers->GetUpdatePrice(level, rarity);
        if (!price) return std::nullopt;
        return std::make_pair(price->Type, price->Value);
    };
    services.gemIcon = [](ContinentCurrencyType type) {
        auto* gems = ContinentCurrencyController::Instance();
        return gems ? gems->GetIcon(type) : std::string();
    };
    services.localize = [](const std::string& key) { return Utility::Localization::Localize(key); };
    services.analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    // Initialization replaces m_Services as a whole, so callbacks set on it earlier are carried
    // over first; without these lines the window would lose them.
    services.viewBuy = m_Services.viewBuy;
    services.viewChange = m_Services.viewChange;
    services.openBriefcase = m_Services.openBriefcase;
    services.openEquipment = m_Services.openEquipment;
    services.openMine = m_Services.openMine;
    services.settingsChanged = m_Services.settingsChanged;
    Initialization(services);
    return MasterFSM::kDone;
}
