/*
 * Listeners that fire on facts of the game, and the determiners that supply a price to one of
 * them. Some look once in Init and never again; others also subscribe and test again on each
 * event. The coin listener asks its determiner for the price at every check, and may take the
 * island from it too, so a price that changes during the step is followed.
 */
#include "tutorial/Listeners/GameFactListeners.h"

#include "core/Hollin/Beans.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Log.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "tutorial/Legacy/LegacyTutorialProgress.h"
#include "tutorial/Legacy/TutorialData.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Prestige/PrestigeDescription.h"

namespace Common::Tutorial {

void ActivateManagerListener::Init() {
    auto* managers = Hollin::Beans::Find<IManagerController>();
    if (!managers) return;
    Watch(managers->OnEffectActivated().Subscribe([this](LineKey, const ProductionEffect*) { Fire(); }));
}

void CheckActiveObjectListener::Init() {
    // Looked at once, when the step starts; a later change of the object's state is not noticed.
    // ActiveSelf ignores the parents, so an object switched on under a hidden parent counts as
    // active.
    if (m_CheckPlomark && m_CheckPlomark->ActiveSelf() == m_IsActive) Fire();
}

void CheckLocation::Init() {
    auto* locations = LocationsController::Instance();
    // Fires only when the current location differs from m_Target at the start; at the target,
    // nothing is watched for a later move.
    if (locations && locations->CurrentKey() != m_Target) Fire();
}

void HasPrestigeChecker::Init() {
    // Subscribes only if the first check did not fire, so a condition already met leaves no
    // subscription behind.
    if (Check()) return;
    auto* prestige = PrestigeController::Instance();
    if (!prestige) return;
    Watch(prestige->ResetPrestigeLocation.Subscribe([this](LocationKey) { Check(); }));
}

bool HasPrestigeChecker::Check() {
    auto* prestige = PrestigeController::Instance();
    if (!prestige) return false;
    bool has = false;
    for (int level : prestige->GetPrestigeLevels()) has = has || level > 0;
    // Levels 0 and 2 make `has` true: that fires with m_CompleteOnDoesnotHas false and waits with
    // it true. An empty list counts as having none.
    if (has == m_CompleteOnDoesnotHas) return false;
    Fire();
    return true;
}

void CheckStepOldTutorialListener::Init() {
    // A record already in m_Data is used as it is; otherwise it is loaded once and kept. Without a
    // loader a fresh record at step 0 stands in.
    if (!m_Data) {
        auto* loader = Hollin::Beans::Find<IDataControllerLoader>();
        m_Data = loader ? std::shared_ptr<TutorialData>(LegacyTutorialProgress::Read(*loader)) : std::make_shared<TutorialData>();
    }
    // Strictly past the step: for m_StepOldTutorial 4, a stored step of 5 fires and 4 does not.
    if (m_StepOldTutorial < m_Data->active_step) Fire();
}

void SoftCurrencyListenerWithDeterminer::Init() {
    if (!m_CurrencyDeteminer) {
        engine::Debug::LogError("SoftCurrencyListenerWithDeterminer >>> m_CurrencyDeteminer is null");
        return;
    }
    if (Check()) return;
    auto* soft = Hollin::Beans::Find<ISoftCurrencyController>();
    if (!soft) return;
    Watch(soft->AfterChangeValueEvent().Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island) { Check(); }));
}

bool SoftCurrencyListenerWithDeterminer::Check() {
    auto* soft = Hollin::Beans::Find<ISoftCurrencyController>();
    if (!soft || !m_CurrencyDeteminer) return false;
    // Price and island are determined again on each call, since either may have changed since the
    // last coin event.
    const Utility::Datas::BigIntegerWrapper price = m_CurrencyDeteminer->DetermineCurrency();
    const Island island = m_UseDeterminerIsland ? m_CurrencyDeteminer->GetPriceCurrencyIsland() : m_CurrencyIsland;
    // A stand-in wallet holds only the current island's coins.
    auto* wallets = dynamic_cast<SoftCurrencyController*>(soft);
    const bool affordable = wallets ? wallets->CanBuyAtIsland(price, island) : soft->CanBuy(price);
    // For a price of 50, m_IsLess false fires at 50 coins or more, and true fires at 49 or fewer.
    if (affordable == m_IsLess) return false;
    Fire();
    return true;
}

}  // namespace Common::Tutorial

namespace Common::Tutorial::Determiners {

Utility::Datas::BigIntegerWrapper LocationPriceDeterminer::DetermineCurrency() {
    auto* locations = LocationsController::Instance();
    // A missing controller and a location without a price both end as an empty optional, handled
    // together below.
    const auto price = locations ? locations->GetLocationBuyPrice(m_TargetLocation) : std::nullopt;
    if (!price) {
        engine::Debug::LogError("LocationPriceDeterminer >>> no open price for " + m_TargetLocation.ToString());
        // Every wallet covers -1: the step does not wait for a price that does not exist.
        return Utility::Datas::BigIntegerWrapper(-1);
    }
    return *price;
}

namespace {
// Shared by the price and the island below, so both are taken from the same choice of description;
// null without a controller.
const PrestigeDescription* Cheapest() {
    auto* prestige = PrestigeController::Instance();
    return prestige ? prestige->CheapestDescription() : nullptr;
}
}  // namespace

Utility::Datas::BigIntegerWrapper PrestigePriceDeterminer::DetermineCurrency() {
    const PrestigeDescription* description = Cheapest();
    // With no description the price is -1, which a balance of 0 covers, so a listener with
    // m_IsLess false does not wait.
    return description ? description->PrestigePrice : Utility::Datas::BigIntegerWrapper(-1);
}

Island PrestigePriceDeterminer::GetPriceCurrencyIsland() {
    const PrestigeDescription* description = Cheapest();
    // The fallback island goes with the -1 price above, and merely names a wallet to compare it
    // with.
    return description ? description->Key.island : Island::Island1;
}

}  // namespace Common::Tutorial::Determiners
