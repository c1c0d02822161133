#pragma once
// Every effect kind running on a full location: thirty shafts, the lift and the warehouse each
// with line effects (one of every line kind, round the lines) and every mass kind once, over
// the shipped value table. Offered to production as its super-manager bonus source.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "scenes/SuperManagers.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "supermanagers/Effects/ActiveEffectLogic.h"
#include "supermanagers/Effects/EffectKinds.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"

class FullLocationEffects final : public IEffectSuperManagersController {
public:
    static constexpr int kShafts = 30;

    FullLocationEffects() {
        std::ifstream file(std::string(GAME_ASSETS_DIR) + "/Configs/common/balance/ConfigEffectSuperManagers.csv");
        std::stringstream text;
        text << file.rdbuf();
        std::shared_ptr<const SuperManagersEffectsConfig> table = SuperManagersEffectsParser().Parse(text.str()).Value;

        // Kinds that need the game answer from what they have; none reaches outside here.
        IActiveEffectLogicParameters::LogicMap logic;
        for (const EffectTypeInfo& info : AllEffectTypes())
            if (auto* creator = FindCreator(info.Key)) logic.emplace(info.Key, creator->GetEffect());
        auto parameters = std::make_unique<ActiveEffectLogicParameters>(std::move(logic), table);
        auto& lines = parameters->MapCurrentActiveEffects();
        auto& mass = parameters->MapCurrentAllLineActiveEffects();
        std::vector<LineKey> keys{LineKey::Lift(), LineKey::Trade()};
        for (int i = 0; i < kShafts; ++i) keys.push_back(LineKey::Mine(i));
        std::size_t next = 0;
        for (const EffectTypeInfo& info : AllEffectTypes()) {
            IEffect* kind = parameters->MapLogicEffects().at(info.Key).get();
            const auto row = table->FindValueRow(info.Key, "Zedo", 25, 3);
            const LineKey owner = keys[next++ % keys.size()];
            for (const std::string& name : info.Parameters) {
                auto entry = std::make_shared<const ActiveEffect>(info.Key, name, row ? EffectValueRow(row->begin(), row->end()) : EffectValueRow{1}, kind, owner, 0);
                if (info.IsMass)
                    mass[name][info.Key].push_back(entry);
                else
                    lines[owner].emplace(name, entry);
                kind->ActiveEffect(entry);
            }
        }
        m_Logic.Init(std::move(parameters));
    }

    float GetBonus(const std::string& type, const LineKey& line) const override { return m_Logic.GetBonus(type, line); }

private:
    // The creators as the container makes them.
    IEffectCreator* FindCreator(const std::string& key) {
        if (!m_Context) {
            game::scenes::SuperManagerEffectsClasses();
            m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
            m_Context->InitContext({});
            if (auto* engine = Hollin::Beans::Find<EffectSuperManagersController>()) m_Creators = engine->InjectedCreators();
            // This object is the location's one effect engine: the game's own class leaves the
            // table, so a location's container made next finds no second one beside it.
            Hollin::ClassTable::Remove(typeid(EffectSuperManagersController));
        }
        for (IEffectCreator* creator : m_Creators)
            if (creator->TypeEffect() == key) return creator;
        return nullptr;
    }

    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::vector<IEffectCreator*> m_Creators;
    ActiveEffectLogicController m_Logic;
};
