/*
 * Sells the wheel's tries through modules whose offer changes with the number of purchases made.
 * Launch builds the modules over the saved counters and hands them to the view. A purchase starts
 * in a module's PurchaseTrys, reaches Purchase, which picks the payment by the module's current
 * source, and after a watched video or a confirmed payment in hard currency ends in Grant, which
 * counts it and calls back for the spins. Alongside, CheckDailyReset empties the counters when the
 * reset period has passed and rearms its own timer.
 */
#include "events/FortuneWheel/FortuneWheelControllerOfTrys.h"

#include <algorithm>
#include <string>

#include "ads/NoAds/NoAdsController.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/FortuneWheel/FortuneWheelSupport.h"
#include "platform/engine/Log.h"
#include "platform/services/IRewardedAds.h"
#include "world/Currency/HardCurrencyController.h"

using Utils::Timer::TimeMaster;

namespace MetaGame::FortuneWheel {

using Utility::Datas::BigIntegerWrapper;

// With any argument missing the module stays inert: CurrentStep gives null, the getters return
// their fallbacks and PurchaseTrys does nothing. The counters are shared with the saved record, so
// AddSuccessPurchase changes that record directly.
FortuneWheelModuleOfTrys::FortuneWheelModuleOfTrys(const FortuneWheelModuleOfTrysConfig* config,
                                                   std::shared_ptr<FortuneWheelModuleOfTrysData> ofTrysData, PurchaseAction tryPurchase) {
    const char* missing = !config ? "config" : !ofTrysData ? "ofTrysData" : !tryPurchase ? "tryPurchase" : nullptr;
    if (missing) {
        engine::Debug::LogError(std::string("FortuneWheelModuleOfTrys >>> ") + missing + " is null");
        return;
    }
    m_Config = *config;
    m_OfTrysData = std::move(ofTrysData);
    m_TryPurchase = std::move(tryPurchase);
}

const FortuneWheelConfigOfTry* FortuneWheelModuleOfTrys::CurrentStep() const {
    if (!m_Config || !m_OfTrysData) return nullptr;
    const auto& steps = m_Config->Configs();
    // Searched from the end, so the last step already reached wins, which needs the steps sorted
    // by rising minimum. With minimums 0, 1 and 5, no purchases give the first step, 3 the second
    // and 5 the third. If even the lowest minimum is above the count, there is no step.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (it->MinAmountPurchases <= m_OfTrysData->AmountPurchases) return &*it;
    engine::Debug::LogError("FortuneWheelModuleOfTrys >>> does not selected FortuneWheelConfigOfTry, amount purchases in data [" +
                            std::to_string(m_OfTrysData->AmountPurchases) + "]");
    return nullptr;
}

FortuneTrySource FortuneWheelModuleOfTrys::GetSource() const {
    const FortuneWheelConfigOfTry* step = CurrentStep();
    return step ? step->TrySource : FortuneTrySource::Ads;
}
int FortuneWheelModuleOfTrys::GetAmountTrys() const {
    const FortuneWheelConfigOfTry* step = CurrentStep();
    return step ? step->AmountTrys : 0;
}
int FortuneWheelModuleOfTrys::GetPrice() const {
    const FortuneWheelConfigOfTry* step = CurrentStep();
    return step ? step->Price : 0;
}
int FortuneWheelModuleOfTrys::GetPriceWithoutSell() const {
    const FortuneWheelConfigOfTry* step = CurrentStep();
    return step ? step->PriceWithoutSell : 0;
}

void FortuneWheelModuleOfTrys::PurchaseTrys(std::function<void()> successCallback) {
    if (m_TryPurchase) m_TryPurchase(this, std::move(successCallback));
}

void FortuneWheelModuleOfTrys::AddSuccessPurchase() {
    if (m_OfTrysData) ++m_OfTrysData->AmountPurchases;
}

void FortuneWheelControllerOfTrys::Launch(AddTrysCallback addTrys) {
    // Runs before the modules are built, so that they bind to the counters as they stand after a
    // reset that was due.
    CheckDailyReset();
    m_AddTrysCallback = std::move(addTrys);
    engine::Ref<FortuneWheelControllerOfTrys> self(this);
    auto video = [self](FortuneWheelModuleOfTrys* module, std::function<void()> done) {
        if (self) self->PurchaseWithVideo(module, std::move(done));
    };
    // Purchase looks the payment up here, so a source without an entry cannot be bought. Tutor is
    // paid with a video, just like Ads.
    m_PurchasesMap = {{FortuneTrySource::Ads, video},
                      {FortuneTrySource::Hard,
                       [self](FortuneWheelModuleOfTrys* module, std::function<void()> done) {
                           if (self) self->PurchaseWithHard(module, std::move(done));
                       }},
                      {FortuneTrySource::Tutor, video}};

    m_Modules.clear();
    auto* provider = m_WheelConfigs.Get();
    const std::vector<FortuneWheelModuleOfTrysConfig>* configs = provider ? provider->GetModuleOfTrysConfigs() : nullptr;
    if (!configs) engine::Debug::LogError("FortuneWheelControllerOfTrys >>> module configs is null");
    auto* data = m_Data.Get();
    std::shared_ptr<DataOfTrys> counters = data ? data->GetDataOfTrys() : nullptr;
    if (configs && counters) {
        for (std::size_t i = 0; i < configs->size(); ++i) {
            // Counters belong to modules by position. With three configured modules and one saved
            // counter, the first keeps its purchases and two new ones start at zero; changing the
            // order of the modules in the config would give their counts to one another.
            if (counters->ModulesData.size() <= i) counters->ModulesData.push_back(std::make_shared<FortuneWheelModuleOfTrysData>());
            if (!counters->ModulesData[i]) counters->ModulesData[i] = std::make_shared<FortuneWheelModuleOfTrysData>();
            m_Modules.push_back(std::make_shared<FortuneWheelModuleOfTrys>(&(*configs)[i], counters->ModulesData[i],
                                                                           [self](FortuneWheelModuleOfTrys* module, std::function<void()> done) {
                                                                               if (self) self->Purchase(module, std::move(done));
                                                                           }));
        }
    }
    // The view gets the address of the member list, which is refilled in place at the next Launch.
    // It is handed over even when empty, after a missing config or record.
    if (auto* view = m_View.Get()) view->SetTryModules(&m_Modules);
}

void FortuneWheelControllerOfTrys::StopMechanic() {
    if (auto* data = m_Data.Get()) data->GetDataOfTrys()->Clear();
    // No reset check runs while the wheel is stopped; the next Launch makes up for it through
    // CheckDailyReset.
    m_AwaitTimer.KillTimer();
}

void FortuneWheelControllerOfTrys::CheckDailyReset() {
    auto* data = m_Data.Get();
    if (!data) return engine::Debug::LogError("FortuneWheelControllerOfTrys >>> no wheel record: the counters are never reset");
    std::shared_ptr<DataOfTrys> counters = data->GetDataOfTrys();
    const DateTime now = TimeMaster::Now();
    if (counters->LastRestartDate) {
        // With a period of 86400 seconds, a last reset 80000 seconds ago clears nothing and leaves
        // 6400 to wait, while one 90000 seconds ago clears the counters and starts a full period
        // from now.
        if (SpanToSeconds(now - counters->LastRestartDate->Data()) >= m_ResetPeriod) {
            counters->ModulesData.clear();
            counters->LastRestartDate = SerializedDateTime(now);
            // The reset reaches the disk at once, so a restart never counts old purchases again.
            data->RequestSave();
        }
    } else {
        // The first check has nothing to clear; it only sets the date from which the period
        // counts.
        counters->LastRestartDate = SerializedDateTime(now);
    }
    m_AwaitTimer.KillTimer();
    if (!counters->LastRestartDate) return engine::Debug::LogError("FortuneWheelControllerOfTrys >>> last restart date is null");
    const double left = SpanToSeconds(counters->LastRestartDate->Data() - now) + m_ResetPeriod;
    engine::Ref<FortuneWheelControllerOfTrys> self(this);
    // A date ahead of the clock (the clock set back) still waits at most one period.
    const float wait = static_cast<float>(std::clamp(left, 1.0, static_cast<double>(m_ResetPeriod)));
    m_AwaitTimer.SetTimer(0, wait, nullptr, [self] {
        if (self) self->CheckDailyReset();
    });
}

void FortuneWheelControllerOfTrys::Purchase(FortuneWheelModuleOfTrys* module, std::function<void()> successCallback) {
    if (!module) return engine::Debug::LogError("FortuneWheelControllerOfTrys >>> try module is null");
    // Asked at the moment of purchase, since the source belongs to the current step: a module may
    // take a video first and hard currency after that.
    const FortuneTrySource source = module->GetSource();
    auto it = m_PurchasesMap.find(source);
    if (it == m_PurchasesMap.end())
        return engine::Debug::LogError("FortuneWheelControllerOfTrys >>> purchases map does not contain action for source [" + ToString(source) + "]");
    it->second(module, std::move(successCallback));
}

void FortuneWheelControllerOfTrys::Grant(FortuneWheelModuleOfTrys& module, const BigIntegerWrapper& price, const std::function<void()>& successCallback) {
    // Read before the purchase is counted, because counting can move the module to its next step.
    // If the first step gives 1 try and the step from one purchase on gives 3, the first purchase
    // must yield 1. The count is also raised before the callback, so the save requested by the
    // spin already includes it.
    const int count = module.GetAmountTrys();
    module.AddSuccessPurchase();
    if (m_AddTrysCallback) m_AddTrysCallback(count, module.GetIndex(), price);
    if (successCallback) successCallback();
}

void FortuneWheelControllerOfTrys::PurchaseWithVideo(FortuneWheelModuleOfTrys* module, std::function<void()> successCallback) {
    auto* ads = m_RewardedAds.Get();
    if (!ads) return engine::Debug::LogError("FortuneWheelControllerOfTrys >>> no rewarded videos in this game: no spins");
    // The module may be rebuilt while the video plays; the purchase goes to the one it was bought from.
    std::shared_ptr<IFortuneWheelModuleOfTrys> held;
    for (const auto& m : m_Modules)
        if (m.get() == module) held = m;
    engine::Ref<FortuneWheelControllerOfTrys> self(this);
    // Holding the shared pointer in the callback keeps the raw module pointer valid. A video that
    // brings no reward ends here, with no purchase counted and successCallback not called.
    ads->ShowRewarded(m_AdsSource, [self, held, module, successCallback](bool rewarded) {
        if (!rewarded || !self) return;
        LogRewardAds(m_AdsSource);
        self->Grant(*module, self->m_ZeroWrapper, successCallback);
    });
}

void FortuneWheelControllerOfTrys::PurchaseWithHard(FortuneWheelModuleOfTrys* module, std::function<void()> successCallback) {
    auto* view = m_View.Get();
    if (!view) return engine::Debug::LogError("FortuneWheelControllerOfTrys >>> no wheel view: the purchase cannot be confirmed");
    std::shared_ptr<IFortuneWheelModuleOfTrys> held;
    for (const auto& m : m_Modules)
        if (m.get() == module) held = m;
    // Read once and captured, so the price shown, the price charged and the price passed on for
    // the spins are the same, even if the module's step changes while the window is open.
    const BigIntegerWrapper price(module->GetPrice());
    engine::Ref<FortuneWheelControllerOfTrys> self(this);
    view->ShowConfirmationWindow(price.ToShortValue(), [self, held, module, price, successCallback] {
        if (!self) return;
        HardCurrencyController* hard = HardCurrencyController::Instance();
        if (!hard) return engine::Debug::LogError("FortuneWheelControllerOfTrys >>> no hard currency: no spins");
        // A short balance opens the top-up window; the confirmation stays open.
        if (!hard->TryBuy(price, "BuyingStore", "nothing")) return;
        // The order matters: payment first, then the window closes, then the spins start. The view
        // is fetched again, because the player may confirm long after the window was opened.
        if (auto* shown = self->m_View.Get()) shown->CloseConfirmationWindow();
        self->Grant(*module, price, successCallback);
    });
}

}  // namespace MetaGame::FortuneWheel
