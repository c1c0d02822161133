#pragma once
// The soft wallets, one per island: what the mines earn on an island is spent there. Every
// balance is changed on the main thread only; listeners get read-only views.
#include <memory>
#include <string_view>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "world/Currency/SoftCurrencyData.h"
#include "world/Locations/ICurrentLocation.h"

class SoftCurrencyController final : public SoloController<SoftCurrencyController>,
                                     public Hollin::Injectable,
                                     public MasterFSM::IControlEntity,
                                     public IDataController,
                                     public IForceSaveRequester,
                                     public ISoftCurrencyController {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using ReadOnlyAmount = Utility::Datas::IReadOnlyBigIntegerWrapper;
    static constexpr int m_DefaultValue = 10;

    SoftCurrencyController();

    // (balance of the current island, island whose wallet changed or that was entered)
    engine::Event<const ReadOnlyAmount&, Island> AfterChangeValue;
    // (amount credited, or the new balance after a reset; island)
    engine::Event<const ReadOnlyAmount&, Island> OnValueAdded;
    // A purchase on this island failed for want of money; the shortage popup opens from it.
    engine::Event<Island> OnShortage;

    // The live balance of the current island (or of `island`): it follows every later change.
    // An island without a wallet reads a fresh 0 that is not kept.
    std::shared_ptr<const ReadOnlyAmount> GetCurrencyValue() const;
    std::shared_ptr<const ReadOnlyAmount> GetCurrencyValue(Island island) const;
    // A copy of the current island's balance (the lines count their affordable levels on it).
    BigIntegerWrapper CurrentValue() const override { return BigIntegerWrapper(*GetCurrencyValue()); }

    void AddValue(const BigIntegerWrapper& value);
    void AddValueAtIsland(const BigIntegerWrapper& value, Island island) override;
    engine::Event<const ReadOnlyAmount&, Island>& AfterChangeValueEvent() override { return AfterChangeValue; }
    bool CanBuy(const BigIntegerWrapper& price) const override;
    bool CanBuyAtIsland(const BigIntegerWrapper& price, Island island) const;
    bool TryBuy(const BigIntegerWrapper& price);
    // With isFree a price of zero or below is accepted and subtracted like any other.
    bool TryBuyByIsland(const BigIntegerWrapper& price, Island island, bool isFree);
    void Buy(const BigIntegerWrapper& price) override;
    void BuyByIsland(const BigIntegerWrapper& price, Island island);
    void ResetIslandCurrency(Island island, int defaultValue);
    void ResetEventIslandCurrency(const BigIntegerWrapper& defaultValue);
    void ResetEventWeekendIslandCurrency(const BigIntegerWrapper& defaultValue);
    bool HasWallet(Island island) const { return Find(island, false) != nullptr; }
    // Makes sure the key's island has a wallet.
    void AddOpenLocation(const LocationKey& key);

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override;
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "SoftCurrencyController"; }
    std::string RecordTypeName() const override { return SoftCurrencyData().RecordTypeName(); }
    // Soft balances reach disk with the periodic, focus and quit saves: never raised.
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    const SoftCurrencyData& GetData() const { return *m_Data; }

private:
    void Preload();
    Island CurrentIsland() const;
    // The balance of the island's first wallet; null (with the lookup error logged when
    // `logMissing`) when the island has none.
    std::shared_ptr<BigIntegerWrapper> Find(Island island, bool logMissing = true) const;
    // Find for a change: a missing wallet refuses the change with an error naming it.
    BigIntegerWrapper* FindForChange(Island island, std::string_view change, const BigIntegerWrapper& amount) const;
    void RaiseAfterChange(Island island);
    void OnAfterLocationChange(const LocationKey& key);

    std::unique_ptr<SoftCurrencyData> m_Data;
    // The locations controller; a list, so that the wallets still work (on the first island)
    // in a scene without one.
    Hollin::InjectList<ICurrentLocation> m_LocationsController{this};
    engine::Subscription m_LocationSubscription;
    engine::Event<> m_OnForceSave;
};

HOLLIN_CLASS(SoftCurrencyController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester, ISoftCurrencyController>().Stage("GameScenePhase2", 1000));
