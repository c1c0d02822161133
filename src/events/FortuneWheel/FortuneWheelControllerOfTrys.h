#pragma once
// Spins are bought in packets (tries) through the try modules of the config: with a rewarded
// video or with hard currency, at a price and packet size that step up with the purchases
// since the last daily reset. Each successful purchase is handed to the wheel controller.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/Timer/TweenTimer.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelData.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/FortuneWheel/IFortuneWheelView.h"
#include "platform/engine/Component.h"
#include "platform/services/IRewardedAds.h"

namespace MetaGame::FortuneWheel {

class FortuneWheelModuleOfTrys;
class IFortuneWheelConfigsProvider;
class IFortuneWheelDataController;

using PurchaseAction = std::function<void(FortuneWheelModuleOfTrys*, std::function<void()>)>;
// (spins, module id, price paid)
using AddTrysCallback = std::function<void(int, int, const Utility::Datas::BigIntegerWrapper&)>;

class FortuneWheelModuleOfTrys final : public IFortuneWheelModuleOfTrys {
public:
    // Without config, counter or purchase action it keeps none of them.
    FortuneWheelModuleOfTrys(const FortuneWheelModuleOfTrysConfig* config, std::shared_ptr<FortuneWheelModuleOfTrysData> ofTrysData,
                             PurchaseAction tryPurchase);

    FortuneTrySource GetSource() const override;
    int GetAmountTrys() const override;
    int GetPrice() const override;
    int GetIndex() const override { return m_Config ? m_Config->Id() : 0; }
    int GetPriceWithoutSell() const override;
    void PurchaseTrys(std::function<void()> successCallback) override;
    void AddSuccessPurchase() override;

private:
    // The row in force: the last one whose threshold the counter has reached.
    const FortuneWheelConfigOfTry* CurrentStep() const;

    std::optional<FortuneWheelModuleOfTrysConfig> m_Config;
    std::shared_ptr<FortuneWheelModuleOfTrysData> m_OfTrysData;
    PurchaseAction m_TryPurchase;
};

class IFortuneWheelControllerOfTrys {
public:
    virtual ~IFortuneWheelControllerOfTrys() = default;
    // (Re)builds the modules and hands them to the view.
    virtual void Launch(AddTrysCallback addTrys) = 0;
    // Clears the counters and stops the daily reset: the open phase is over.
    virtual void StopMechanic() = 0;
};

class FortuneWheelControllerOfTrys final : public engine::Component, public IFortuneWheelControllerOfTrys, public Hollin::Injectable {
public:
    static constexpr float m_ResetPeriod = 24 * 60 * 60;
    static constexpr const char* m_AdsSource = "fortune_wheel";

    void Launch(AddTrysCallback addTrys) override;
    void StopMechanic() override;

    const TryModules& Modules() const { return m_Modules; }
    const TweenTimer& ResetTimer() const { return m_AwaitTimer; }

    // The purchase entry of the modules.
    void Purchase(FortuneWheelModuleOfTrys* module, std::function<void()> successCallback);

protected:
    void OnDestroy() override { m_AwaitTimer.KillTimer(); }

private:
    void CheckDailyReset();
    void PurchaseWithVideo(FortuneWheelModuleOfTrys* module, std::function<void()> successCallback);
    void PurchaseWithHard(FortuneWheelModuleOfTrys* module, std::function<void()> successCallback);
    void Grant(FortuneWheelModuleOfTrys& module, const Utility::Datas::BigIntegerWrapper& price, const std::function<void()>& successCallback);

    TryModules m_Modules;
    std::map<FortuneTrySource, PurchaseAction> m_PurchasesMap;
    AddTrysCallback m_AddTrysCallback;
    TweenTimer m_AwaitTimer;
    const Utility::Datas::BigIntegerWrapper m_ZeroWrapper{0};
    Hollin::Inject<IFortuneWheelConfigsProvider> m_WheelConfigs{this};
    Hollin::Inject<IFortuneWheelDataController> m_Data{this};
    Hollin::Inject<IFortuneWheelView> m_View{this};
    Hollin::Inject<services::IRewardedAds> m_RewardedAds{this};
};

HOLLIN_CLASS(FortuneWheelControllerOfTrys, .MonoController().Implements<IFortuneWheelControllerOfTrys>());

}  // namespace MetaGame::FortuneWheel
