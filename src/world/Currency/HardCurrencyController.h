#pragma once
// The premium money: one balance for the whole game. Every change asks the save system for a
// forced save shortly after, so a purchase is not lost to a crash. Main thread only.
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
#include "production/Interfaces/IHardCurrencyController.h"
#include "world/Currency/HardCurrencyData.h"
#include "platform/services/IAnalyticEvents.h"
#include "world/Rewards/IRewardController.h"

class HardCurrencyController final : public SoloController<HardCurrencyController>,
                                     public Hollin::Injectable,
                                     public MasterFSM::IControlEntity,
                                     public IDataController,
                                     public IRewardController,
                                     public IForceSaveRequester,
                                     public IHardCurrencyController {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using ReadOnlyAmount = Utility::Datas::IReadOnlyBigIntegerWrapper;
    // Seconds of real time between a change and its forced-save request.
    static constexpr float m_ForceSaveDelay = 0.1f;

    HardCurrencyController();

    // (snapshot of the balance) after every change.
    engine::Event<const ReadOnlyAmount&> AfterChangeValue;
    // (amount credited) after every credit.
    engine::Event<const ReadOnlyAmount&> OnValueAdded;
    engine::Event<> OnChangeSimple;
    // (price) after every successful purchase.
    engine::Event<const ReadOnlyAmount&> OnBuy;
    // (missing amount) a purchase failed; the hard-currency shop opens from it.
    engine::Event<const ReadOnlyAmount&> OnShortage;

    // A copy of the balance taken at the last change; it keeps its value when the balance moves on.
    std::shared_ptr<const ReadOnlyAmount> CurrencyValue() const { return m_CopyCurrencyValue; }

    void AddValue(const BigIntegerWrapper& value);
    bool CanBuy(const BigIntegerWrapper& price) const override;
    // `type` and `item` name what was bought, for analytics only. A price of 0 is accepted.
    bool TryBuy(const BigIntegerWrapper& price, const std::string& type, const std::string& item);
    // The same without a result, but a price of 0 is refused.
    void Buy(const BigIntegerWrapper& price, const std::string& type, const std::string& item) override;
    engine::Event<const ReadOnlyAmount&>& AfterChangeValueEvent() override { return AfterChangeValue; }

    ::RewardType GetRewardType() const override { return ::RewardType::MoneyHard; }
    void AddReward(const RewardRef& reward, int amount, bool needRefrash) override;

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "HardCurrencyController"; }
    std::string RecordTypeName() const override { return HardCurrencyData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    MasterFSM::OperationStatus PreInit() override;

private:
    void Preload() { SetInstance(this); }
    BigIntegerWrapper& Balance() { return *m_Data->CurrencyValue(); }
    const BigIntegerWrapper& Balance() const { return *m_Data->CurrencyValue(); }
    void TakeSnapshot();
    void NotifyChange();
    bool Purchase(const BigIntegerWrapper& price, const std::string& type, const std::string& item);

    std::unique_ptr<HardCurrencyData> m_Data;
    std::shared_ptr<BigIntegerWrapper> m_CopyCurrencyValue;
    // The analytics facade; purchases go unreported in a scene without one.
    Hollin::InjectList<services::IAnalyticEvents> m_AnalyticEvents{this};
    engine::Event<> m_OnForceSave;
};

HOLLIN_CLASS(HardCurrencyController,
             .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IRewardController, IForceSaveRequester,
                                           IHardCurrencyController>().Stage("GameScenePhase2", 1100));
