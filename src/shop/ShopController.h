#pragma once
// The game scene's shop: the state of every shop pack (the income doublers, the two 30-day
// daily deliveries that take turns, the 7-day super offer, the location offers), what a
// granted pack does, the best offer for the HUD and the stored chests. Offers start only for
// a player past the very beginning of the first mine (ValidateMine).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/IConstantsConfig.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationKeys.h"
#include "production/Interfaces/IShopDoublers.h"
#include "progression/Cards/CardDescription.h"
#include "progression/Cards/CheastConfig.h"
#include "progression/Cards/IStoredCheasts.h"
#include "shop/IShopListener.h"
#include "shop/OfferBigConfig.h"
#include "shop/ShopData.h"
#include "shop/ShopTabs.h"
#include "ui/Hud/IButtonSlider.h"
#include "world/Rewards/IRewardController.h"

namespace Tutorial {
class TutorialBlock;
}

class ShopController final : public SoloController<ShopController>,
                             public Hollin::Injectable,
                             public MasterFSM::IControlEntity,
                             public IDataController,
                             public IForceSaveRequester,
                             public IRewardController,
                             public IShopDoublers,
                             public IStoredCheasts {
public:
    // A chest and how many of it the player keeps.
    struct ChestDescription {
        const CheastConfig* Config = nullptr;
        int Count = 0;
    };
    static constexpr const char* m_NotificationType = "Chest";

    static constexpr float ThreeDays = 259200;
    static constexpr float SevenDays = 604800;
    static constexpr float TwoDays = 172800;
    static constexpr float ThirtyDays = 2592000;
    static constexpr int DeliveryPeeks = 30;
    static constexpr int DefaultMinShafts = 6;
    static constexpr const char* MinShaftConstant = "ShopOffersMinShaftForEnable";

    // The contents of the packs; the built-in asset unless one was set (tests).
    std::shared_ptr<const OfferBigConfig> offers_config;

    // Persistence.
    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override { return data.Clone(); }
    void Load(std::unique_ptr<::Data> record) override;
    std::string_view DataTypeName() const override { return "ShopController"; }
    std::string RecordTypeName() const override { return ShopData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    // Start-up.
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    // Starts the smart offer queue.
    MasterFSM::OperationStatus PostInit() override;
    void Init();

    // Opens the shop window at `tab`.
    void ShowWindowAt(ShopTabs tab);
    // A pack was granted as a purchase: its rewards, then its effect, then a save.
    void ListenInappBought(ShopPackType type);
    // One daily collection of a bought delivery.
    void ListenRewardPeek(ShopPackType type);

    bool x2ActiveFlag() const override;
    bool x2PassiveFlag() const override;
    bool x2AllFlag() const;
    // Raised when the permanent active-income doubling, or the passive one, becomes owned.
    engine::Event<>& OnX2ActiveBoostBuy() override { return m_OnX2ActiveBoostBuy; }
    engine::Event<>& OnX2PassiveBoostBuy() { return m_OnX2PassiveBoostBuy; }
    // A grant changed the packs: the shop window shows them anew.
    engine::Event<>& OnPacksChanged() { return m_OnPacksChanged; }

    PackData* GetPackData(ShopPackType type) { return data.GetPack(type); }
    const ShopData& Data() const { return data; }
    ShopData& MutableData() { return data; }
    bool ValidateMine() const;
    // Throws OfferBigConfig::MissingConfig for an offered pack without contents.
    void CheckBestOffer();
    const OfferConfig* BestOffer() const { return m_BestOffer; }

    // Chests, the reward kind this controller handles on the older reward path.
    ::RewardType GetRewardType() const override { return ::RewardType::Chest; }
    void AddReward(const RewardRef& reward, int amount, bool needRefresh) override;
    int GetStoredRewardsCount(const RewardRef& reward) const;

    // The chests of the game, from the built-in asset unless set (tests).
    std::vector<CheastConfig> cheasts;
    const CheastConfig* FindCheast(int id) const;
    // Every chest with its stored count, in the order of the chests.
    std::vector<ChestDescription> CheastDescriptions() const;
    int TotalCheastsStored() const override;
    int GetCheastData(int id) const;
    // The stored chest of the highest id; nothing when none is stored.
    std::optional<ChestDescription> GetHigestContainedChest() const;
    // Stores `amount` more chests of `id` and shows the HUD's chest notification.
    void AddCheast(int id, int amount);
    // Stores them only when none of that chest is stored.
    void AddTutorialCheastIfNeeded(int id, int amount);
    // One stored chest of `id` less; false when none was stored.
    bool RemoveCheast(int id);
    std::string GetChestIcon(int id) const;
    std::string GetNotifyIcon() const;
    // The localized title of the chest popups.
    static std::string GetInfoChest(int id);
    // Draws the chest's cards and gives them; nothing (logged) when the cards cannot be drawn.
    std::optional<std::vector<CardProgressResult>> OpenCheast(const CheastConfig& chest);
    // Opens one stored chest: its cards given and the chest taken from the storage together.
    std::optional<std::vector<CardProgressResult>> OpenStoredCheast(int id);
    void ShowCheastStorage() override;
    // The stored chests changed.
    engine::Event<>& OnCheastsChanged() { return m_OnCheastsChanged; }

    // The chests on sale (the shop's chest section and tab, the cards window's way there):
    // only once the chest lesson is over and the game sells chests ("IsCasesEnabled").
    bool ChestsEnabled() const { return m_ChestsEnabled; }
    engine::Event<>& OnChestsEnabledChanged() { return m_OnChestsEnabledChanged; }
    // The block of the chest lesson; without it the chests follow "IsCasesEnabled" alone.
    std::string m_TutorialBlockChest = "Chests";

    // Developer panel: every pack on offer and unbought again.
    void ResetPurchases();

    void ValidateDataOnInit();

private:
    void Preload() { SetInstance(this); }
    const OfferBigConfig& Offers();
    void GrantRewards(const OfferConfig& config);
    void ValidateDelivery();
    void ValidateSuperOffer();
    void ValidateLocationOffer();
    void ArmSuperOffer();
    // CheckBestOffer, a configuration fault logged.
    void TryCheckBestOffer();
    void ListenMineAdded();
    void ListenLocationChange(const LocationKey& key);
    void EnsureCheasts();
    void ValidateChestNotification();
    void RunChestGate();
    void ValidateChestGate();
    bool CasesEnabled() const;
    void SetChestsEnabled(bool enabled);

    // The constants table; without one the shaft count and the chests' sale keep their defaults.
    Hollin::InjectOptional<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    // The first mine's prestige and shafts that open the offers; none open nothing.
    Hollin::InjectOptional<IPrestigeController> m_Prestige{this};
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    // The HUD's offer banners, where the best offer shows.
    Hollin::InjectOptional<IButtonSlider> m_Slider{this};

    ShopData data;
    const OfferConfig* m_BestOffer = nullptr;
    std::shared_ptr<ConstantsBalance::IConstantsConfig> m_ConstantsConfig;
    engine::Event<> m_OnForceSave;
    engine::Event<> m_OnX2ActiveBoostBuy;
    engine::Event<> m_OnX2PassiveBoostBuy;
    engine::Event<> m_OnCheastsChanged;
    engine::Event<> m_OnPacksChanged;
    engine::Event<> m_OnChestsEnabledChanged;
    bool m_ChestsEnabled = false;
    engine::Ref<Tutorial::TutorialBlock> m_ChestBlock;
    engine::Subscription m_ChestBlockInit;
    engine::Subscription m_ChestBlockComplete;
    engine::Subscription m_NotifyClicked;
    bool m_CheastsLoaded = false;
    engine::Subscription m_MineAdded;
    engine::Subscription m_BlockRemoving;
    engine::Subscription m_LocationChange;
    bool m_WatchLocation2 = false;
    bool m_WatchLocation3 = false;
};

HOLLIN_CLASS(ShopController, .MonoController()
                                 .Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester, IRewardController, IShopDoublers, IStoredCheasts>()
                                 .Stage("GameScenePhase2", 5200));
