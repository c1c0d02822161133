#pragma once
// The three gem wallets earned in continent mines. Missing gems can be bought with hard
// currency at a price set by what the last continent mine pays. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "world/Currency/ContinentCurrencyData.h"
#include "world/Currency/GemsShortagePopupSettings.h"
#include "world/Currency/IContinentRewardsSource.h"
#include "world/Currency/IGemsIconsLoader.h"
#include "world/Rewards/IRewardController.h"

class ContinentCurrencyController final : public SoloController<ContinentCurrencyController>,
                                          public Hollin::Injectable,
                                          public MasterFSM::IControlEntity,
                                          public IDataController,
                                          public IRewardController,
                                          public IForceSaveRequester {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using ReadOnlyAmount = Utility::Datas::IReadOnlyBigIntegerWrapper;
    // Hard currency per gem is ceil(m_DefaultPrice / what the last continent mine pays in that gem).
    static constexpr int m_DefaultPrice = 1500;
    static constexpr int m_DefaultCounGems = 1;
    static constexpr const char* m_Gems = "Gems";
    static constexpr float m_ForceSaveDelay = 0.1f;

    ContinentCurrencyController();
    ~ContinentCurrencyController() override;

    // (amount credited, or 0 after RestGems; gem type)
    engine::Event<const ReadOnlyAmount&, ContinentCurrencyType> OnValueAdded;
    // (balance of BlueGems, gem type that changed)
    engine::Event<const ReadOnlyAmount&, ContinentCurrencyType> AfterChangeValue;
    // The gem shortage popup opens from it with these settings.
    engine::Event<const GemsShortagePopupSettings&> OnShortage;

    void SetIconsLoader(std::unique_ptr<IGemsIconsLoader> loader) { m_IconsLoader = std::move(loader); }

    // Live balances: they follow every later change. A type without a wallet reads a fresh 0.
    std::shared_ptr<const ReadOnlyAmount> GetCurrencyValue() const { return GetCurrencyValue(ContinentCurrencyType::BlueGems); }
    std::shared_ptr<const ReadOnlyAmount> GetCurrencyValue(ContinentCurrencyType type) const;

    void AddValue(const BigIntegerWrapper& value, ContinentCurrencyType type);
    // Empties one wallet (developer controls).
    void RestGems(ContinentCurrencyType type);
    bool CanBuy(const BigIntegerWrapper& price, ContinentCurrencyType type) const;
    // On a shortage offers the missing gems for hard currency; `callback` (may be empty) runs
    // once they have been bought.
    bool TryBuy(const BigIntegerWrapper& price, ContinentCurrencyType type, std::function<void()> callback);
    void ShowPriceGem(const BigIntegerWrapper& price, ContinentCurrencyType type, std::function<void()> callback);
    // The hard-currency price of one missing gem of a type.
    BigIntegerWrapper GetGemUnitPrice(ContinentCurrencyType type);
    std::string GetName(ContinentCurrencyType type);
    // The icon's sprite name.
    std::string GetIcon(ContinentCurrencyType type);

    ::RewardType GetRewardType() const override { return ::RewardType::ContinentCurrency; }
    // The reference's id is the gem type.
    void AddReward(const RewardRef& reward, int amount, bool needRefrash) override;

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "ContinentCurrencyController"; }
    std::string RecordTypeName() const override { return ContinentCurrencyData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    MasterFSM::OperationStatus PreInit() override;

private:
    void Preload();
    std::shared_ptr<BigIntegerWrapper> Find(ContinentCurrencyType type) const;
    BigIntegerWrapper* FindForChange(ContinentCurrencyType type, std::string_view change, const BigIntegerWrapper& amount) const;
    void NotifyChange(ContinentCurrencyType type);
    void BuyShortage(const BigIntegerWrapper& shortage, const BigIntegerWrapper& hardPrice, ContinentCurrencyType type,
                     const std::function<void()>& popupAction, const std::function<void()>& callback);

    std::unique_ptr<ContinentCurrencyData> m_Data;
    std::unique_ptr<IGemsIconsLoader> m_IconsLoader;
    std::map<ContinentCurrencyType, std::string> m_GemsIcons;
    std::map<ContinentCurrencyType, std::string> m_GemsNames;
    // The continent tasks; without them every gem is priced as if a mine paid one.
    Hollin::InjectList<IContinentRewardsSource> m_RewardsSource{this};
    engine::Event<> m_OnForceSave;
};

HOLLIN_CLASS(ContinentCurrencyController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IRewardController, IForceSaveRequester>().Stage("GameScenePhase2", 1200));
