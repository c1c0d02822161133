/*
 * Turns the start and end of a production effect on a line into starts and stops of the super
 * manager effects behind it, and answers bonus queries. Init builds one logic object per kind from
 * the creators, hands them with the value table to the logic controller, and only then listens to
 * the manager controller's events. Each event is traced from line to seat to super manager before
 * it is passed on. GetBonus and FindLogic both read from that same logic controller.
 */
#include "supermanagers/Effects/EffectSuperManagersController.h"

#include "core/DebugExtension.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/Managers/IManagerSeat.h"
#include "production/Managers/ManagerController.h"
#include "supermanagers/SuperManagersController.h"

void EffectSuperManagersController::Init(ManagerController* managerController, SuperManagersController* superManagersController,
                                         Common::ConfigsProviding::IConfigsProvider* configsProvider) {
    Init(managerController, superManagersController, configsProvider, m_EffectCreators.Items());
}

void EffectSuperManagersController::Init(ManagerController* managerController, SuperManagersController* superManagersController,
                                         Common::ConfigsProviding::IConfigsProvider* configsProvider, const std::vector<IEffectCreator*>& creators) {
    // All three checks come before the first assignment, so a refused call changes no member.
    if (!managerController) return DebugExtension::LogError(*this, "m_ManagerController is null");
    if (!superManagersController) return DebugExtension::LogError(*this, "superManagersController is null");
    if (!configsProvider) return DebugExtension::LogError(*this, "configsProvider is null");
    m_ManagerController = managerController;
    m_SuperManagersController = superManagersController;
    m_ConfigsProvider = configsProvider;
    // A failed table load is logged but doesn't end Init: the logic objects are still built, and
    // whatever the config pointer holds, possibly null, is handed on with them.
    auto config = m_ConfigsProvider->TryGetConfig<SuperManagersEffectsConfig>();
    if (config.Success)
        m_SuperManagersEffectsConfig = config.Value;
    else
        DebugExtension::LogError(*this, "dont config Provider.Success");

    IActiveEffectLogicParameters::LogicMap logic;
    for (IEffectCreator* creator : creators) {
        if (!creator) continue;
        // The first creator of a key wins. With two for PiggyBank, the second is logged and its
        // GetEffect is not called.
        if (logic.contains(creator->TypeEffect())) {
            DebugExtension::LogError(*this, "two creators of " + creator->TypeEffect() + ", the first is kept");
            continue;
        }
        // A creator that returns null leaves its key free, so a later creator of the same key can
        // still fill it.
        if (auto effect = creator->GetEffect()) logic.emplace(creator->TypeEffect(), std::move(effect));
    }
    m_ActiveEffectLogicController.Init(std::make_unique<ActiveEffectLogicParameters>(std::move(logic), m_SuperManagersEffectsConfig));

    // Emptied in a step of its own because an assignment evaluates its right side first: on a
    // repeated Init the old handle would otherwise still be held while Subscribe runs.
    m_StartSubscription = {};
    m_StartSubscription = m_ManagerController->OnEffectActivated().Subscribe(
        [this](LineKey line, const ProductionEffect* effect) { ActiveEffectStart(line, effect); });
    m_StopSubscription = {};
    m_StopSubscription = m_ManagerController->OnEffectEnded().Subscribe(
        [this](LineKey line, const ProductionEffect* effect, std::string reason) { ActiveEffectStop(line, effect, reason); });
}

float EffectSuperManagersController::GetBonus(const std::string& type, const LineKey& lineKey) const {
    return m_ActiveEffectLogicController.GetBonus(type, lineKey);
}

std::shared_ptr<const SuperManagersEffectsConfig> EffectSuperManagersController::GetSuperManagersEffectsConfig() const {
    if (!m_SuperManagersEffectsConfig) DebugExtension::LogError(*this, "m_SuperManagersEffectsConfig is null");
    return m_SuperManagersEffectsConfig;
}

std::shared_ptr<SuperManager> EffectSuperManagersController::ResolveSuperManager(const LineKey& lineKey) const {
    if (!m_ManagerController || !m_SuperManagersController) return nullptr;
    IManagerSeat* seat = m_ManagerController->GetManager(lineKey);
    if (!seat) return nullptr;
    auto data = seat->Data();
    // Checked before the id lookup, so an ordinary manager seated on the line resolves to null and
    // its effects are ignored.
    if (!data || data->ManagerType() != ManagerType::Super) return nullptr;
    return m_SuperManagersController->GetSuperManager(data->Id());
}

void EffectSuperManagersController::ActiveEffectStart(const LineKey& lineKey, const ProductionEffect*) {
    if (auto manager = ResolveSuperManager(lineKey)) m_ActiveEffectLogicController.EffectStart(lineKey, *manager);
}

void EffectSuperManagersController::ActiveEffectStop(const LineKey& lineKey, const ProductionEffect*, const std::string& reasonDeactivateEffect) {
    if (auto manager = ResolveSuperManager(lineKey)) m_ActiveEffectLogicController.EffectStop(lineKey, *manager, reasonDeactivateEffect);
}

// The map keeps ownership of the object; the caller only borrows it.
IEffect* EffectSuperManagersController::FindLogic(const std::string& typeEffect) const {
    IActiveEffectLogicParameters* parameters = m_ActiveEffectLogicController.Parameters();
    if (!parameters) return nullptr;
    auto it = parameters->MapLogicEffects().find(typeEffect);
    return it == parameters->MapLogicEffects().end() ? nullptr : it->second.get();
}
