#pragma once
// The super-manager shop: a purchase for blue gems draws, by the table's weights, one super
// manager the player does not own yet and adds it; right after, the drawn manager may be
// rerolled for hard currency, each reroll dearer than the last. The price climbs row by row
// of "ContinentRewards" with the managers already bought (managers from offers don't count).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "continents/ContinentRewardsConfig.h"
#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/IWeightedRandomSelection.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "supermanagers/ISuperManagerFragments.h"
#include "supermanagers/SuperManagerAnalytic.h"
#include "supermanagers/SuperManagerConfig.h"
#include "supermanagers/SuperManagersData.h"
#include "world/Currency/ContinentCurrencyType.h"

// One manager's card as the shop shows it.
struct SuperManagerShopCard {
    int m_Id = 0;
    ManagerRarity m_Rarity = ManagerRarity::Common;
    ProductionGroup m_Group = ProductionGroup::Mine;
    int m_Level = 0;
    int m_Star = 0;
    int m_PiecesNow = 0;
    int m_PiecesForUP = 0;
    std::string m_NameManager;
    bool m_IsBuy = false;
    bool m_IsUpdate = false;
    bool m_IsOffer = false;
};

struct SuperManagerShopViewSettings {
    std::vector<SuperManagerShopCard> SuperManagerCardSettings;
    std::function<void()> Buy, Change, CloseGetWindow, OpenBriefcase, OpenEquipment, OpenMine;
    std::shared_ptr<const ::ContinentRewardsConfigs> ContinentRewardsConfigs;
    int ShopSuperManagerCount = 0;
    Utility::Datas::BigIntegerWrapper Price;
    std::string IconCurrency;
};

class SuperManagerShopController final : public SoloController<SuperManagerShopController>, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    static constexpr const char* m_NamePrefix = "supermanager_name_";
    static constexpr const char* m_Reason = "super_manager_shop";
    static constexpr int m_TutorManagerId = 8;
    static constexpr int m_ChangePrice = 200;
    static constexpr int m_FragmentsToBuy = 30;

    struct Services {
        std::shared_ptr<const ContinentRewardsConfigs> prices;
        const SuperManagersData* managersData = nullptr;
        SuperManagersConfig* managersConfig = nullptr;
        Scripts::Weights::IWeightedRandomSelection* random = nullptr;
        std::function<bool(const Utility::Datas::BigIntegerWrapper&, ContinentCurrencyType)> tryBuyGems;
        std::function<bool(const Utility::Datas::BigIntegerWrapper&, ContinentCurrencyType)> canBuyGems;
        std::function<bool(const Utility::Datas::BigIntegerWrapper&)> tryBuyHard;
        std::function<bool(int id)> addManager;
        std::function<void(int oldId, int newId)> replaceManager;
        std::function<int(int id)> fragmentsCount;
        // The next level's gem price of a manager, when it has one.
        std::function<std::optional<std::pair<ContinentCurrencyType, Utility::Datas::BigIntegerWrapper>>(int level, ManagerRarity)> levelPrice;
        std::function<std::string(ContinentCurrencyType)> gemIcon;
        std::function<std::string(const std::string& key)> localize;
        services::IAnalyticEvents* analytics = nullptr;
        // The window side: redraw after a purchase (with the got-a-manager window) and after a reroll.
        std::function<void()> viewBuy, viewChange, openBriefcase, openEquipment, openMine;
        std::function<void(const SuperManagerShopViewSettings&)> settingsChanged;
    };

    // The shop starts once the super managers' data is loaded; missing data or tables are
    // logged and leave the shop without settings.
    void Initialization(const Services& services);
    bool IsReady() const { return m_Ready; }
    // The window side, set by the scene before start-up.
    void SetViewActions(std::function<void()> viewBuy, std::function<void()> viewChange, std::function<void()> openBriefcase,
                        std::function<void()> openEquipment, std::function<void()> openMine,
                        std::function<void(const SuperManagerShopViewSettings&)> settingsChanged) {
        m_Services.viewBuy = std::move(viewBuy);
        m_Services.viewChange = std::move(viewChange);
        m_Services.openBriefcase = std::move(openBriefcase);
        m_Services.openEquipment = std::move(openEquipment);
        m_Services.openMine = std::move(openMine);
        m_Services.settingsChanged = std::move(settingsChanged);
    }

    void UpdateSettings();
    void UpdateShopWindowSettings() { UpdateSettings(); }
    // A manager levelled up in the upgrade window changes its card here.
    void UpdateShopWhenUpgradeClose() { UpdateShopWindowSettings(); }
    // Refused, before any gem is spent, at a negative price or when nothing can be drawn.
    bool Buy(const Utility::Datas::BigIntegerWrapper& price, ContinentCurrencyType gemType);
    bool Change();
    double PriceChange() const { return static_cast<double>(m_SuperManagerConstantMultiplier) * m_ChangePrice; }
    const SuperManagerConfig* RandomElementGenerator();
    const SuperManagerConfig* GetRandomElement() const { return m_RandomElement; }
    ContinentCurrencyType GetContinentCurrencyType() const { return ContinentCurrencyType::BlueGems; }
    Utility::Datas::BigIntegerWrapper GetCurrentSuperManagerPrice() const;
    SuperManagerShopCard GetSuperManagerCardSettings(int id, bool isBuy) const;
    void SendLogEvenGetSupermanager(const Utility::Datas::BigIntegerWrapper& price);
    void SetTutorMode(bool tutorMode);
    const SuperManagerShopViewSettings& Settings() const { return m_Settings; }
    const std::vector<const SuperManagerConfig*>& GetElementWithWeights() const { return m_ElementWithWeights; }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

private:
    bool IsOwned(const SuperManagerConfig& config) const;
    const SuperManagerData* FindData(int id) const;

    std::unique_ptr<Scripts::Weights::IWeightedRandomSelection> m_OwnRandom;
    bool m_Ready = false;
    int m_SuperManagerConstantMultiplier = 1;
    Services m_Services;
    const SuperManagerConfig* m_RandomElement = nullptr;
    SuperManagerShopViewSettings m_Settings;
    std::vector<const SuperManagerConfig*> m_ElementWithWeights;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<ISuperManagerFragments> m_SuperManagerFragments{this};
};

HOLLIN_CLASS(SuperManagerShopController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 6000));
