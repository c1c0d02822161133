#pragma once
// The effect engine: while a super manager's ability runs on a line, the effects its table
// row names (from their levels on) run; the readers all over the game ask it for bonuses by
// parameter name and line. Nothing is saved: running effects come back with the abilities,
// which the managers report again after every load.
//
// The kinds come from the creators registered with the container; adding a kind needs no
// change here.
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "supermanagers/Effects/ActiveEffectLogic.h"
#include "supermanagers/Effects/IEffect.h"
#include "supermanagers/Effects/SuperManagersEffectsConfig.h"

class ManagerController;
class ProductionEffect;
class SuperManagersController;
namespace Common::ConfigsProviding {
class IConfigsProvider;
}

class EffectSuperManagersController final : public Hollin::Injectable, public IEffectSuperManagersController {
public:
    // Once, from the super managers' start-up. Missing parts are logged and leave the engine
    // off: every bonus is then 1.
    void Init(ManagerController* managerController, SuperManagersController* superManagersController,
              Common::ConfigsProviding::IConfigsProvider* configsProvider);
    // The same with the kinds given (the injected creators otherwise).
    void Init(ManagerController* managerController, SuperManagersController* superManagersController,
              Common::ConfigsProviding::IConfigsProvider* configsProvider, const std::vector<IEffectCreator*>& creators);
    bool IsInit() const { return m_ActiveEffectLogicController.IsInit(); }
    std::vector<IEffectCreator*> InjectedCreators() const { return m_EffectCreators.Items(); }

    // Exactly 1 means no effect.
    float GetBonus(const std::string& type, const LineKey& lineKey) const override;
    // Null (logged) when the table did not load.
    std::shared_ptr<const SuperManagersEffectsConfig> GetSuperManagersEffectsConfig() const;

    void ActiveEffectStart(const LineKey& lineKey, const ProductionEffect* productionEffect);
    void ActiveEffectStop(const LineKey& lineKey, const ProductionEffect* productionEffect, const std::string& reasonDeactivateEffect);

    // The logic object of a kind; null before Init or for a kind without a creator.
    IEffect* FindLogic(const std::string& typeEffect) const;
    IActiveEffectLogicParameters* Parameters() const { return m_ActiveEffectLogicController.Parameters(); }

private:
    std::shared_ptr<SuperManager> ResolveSuperManager(const LineKey& lineKey) const;

    ManagerController* m_ManagerController = nullptr;
    SuperManagersController* m_SuperManagersController = nullptr;
    Common::ConfigsProviding::IConfigsProvider* m_ConfigsProvider = nullptr;
    std::shared_ptr<const SuperManagersEffectsConfig> m_SuperManagersEffectsConfig;
    Hollin::InjectList<IEffectCreator> m_EffectCreators{this};
    ActiveEffectLogicController m_ActiveEffectLogicController;
    engine::Subscription m_StartSubscription;
    engine::Subscription m_StopSubscription;
};

HOLLIN_CLASS(EffectSuperManagersController, .Controller().Implements<IEffectSuperManagersController>());
