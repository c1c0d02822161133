#pragma once
// The super managers' scene with the effect engine running on the shipped effect table, and
// managers whose table rows name the effects a test asks for.
#include <fstream>
#include <functional>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SuperManagersTestSupport.h"
#include "platform/engine/Resources.h"
#include "supermanagers/Effects/EffectKinds.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"

namespace supermanagers_tests {

// Hands out the configs it was given.
class FakeConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info& type) override {
        auto it = configs.find(std::type_index(type));
        if (it == configs.end()) return {};
        return {true, it->second};
    }
    std::map<std::type_index, std::shared_ptr<Common::ConfigsProviding::IConfig>> configs;
};

inline std::shared_ptr<SuperManagersEffectsConfig> ShippedEffectTable() {
    static const std::shared_ptr<SuperManagersEffectsConfig> table = [] {
        // From the game's own assets: the scenes point the resources at tables of their own.
        std::ifstream file(std::string(GAME_ASSETS_DIR) + "/Configs/common/balance/ConfigEffectSuperManagers.csv");
        std::stringstream text;
        text << file.rdbuf();
        return SuperManagersEffectsParser().Parse(text.str()).Value;
    }();
    return table;
}

// One table row of a super manager: its group and the effects cell ("Kind,Rarity,Level|...").
struct EffectManagerRow {
    int id;
    std::string group;
    std::string effects;
};

class EffectsScene : public SuperManagersScene {
protected:
    void SetUp() override {
        SuperManagersScene::SetUp();
        ASSERT_TRUE(ShippedEffectTable());
        m_Configs.configs[typeid(SuperManagersEffectsConfig)] = ShippedEffectTable();
    }

    // The managers table is replaced by these rows, and the engine starts over on it.
    void UseManagers(const std::vector<EffectManagerRow>& rows) {
        std::string text =
            "##Header{Columns:2|Start:3}!##,,,,,,,,,,,,\n"
            "id,production_group,active_boost,icon_active_effect,index_active_effect,base_value_active_boost,time_active_boost,"
            "cooldown_active_boost,passive_boosts,incrase_from_level,rarity,weight,in_offer\n";
        for (const EffectManagerRow& row : rows)
            text += std::to_string(row.id) + "," + row.group + ",RssPerSec,,\"" + row.effects + "\",2,20,100,{a:1},0.5,Common,10,FALSE\n";
        auto managers = ParseManagers(text);
        ASSERT_TRUE(managers) << text;
        m_Supers->Init(true, managers, ParsePassive());
        StartEngine();
    }
    void StartEngine(std::vector<IEffectCreator*> extra = {}) {
        m_Engine = Hollin::Beans::Find<EffectSuperManagersController>();
        ASSERT_TRUE(m_Engine);
        std::vector<IEffectCreator*> creators = m_Engine->InjectedCreators();
        creators.insert(creators.end(), extra.begin(), extra.end());
        m_Engine->Init(m_Managers, m_Supers, &m_Configs, creators);
    }

    // Owned at that level and stars, placed on `line` and its ability started.
    std::shared_ptr<SuperManagerData> Start(int id, const LineKey& line, int level = 1, int stars = 0) {
        m_Supers->AddManager(id);
        auto manager = m_Supers->GetSuperManager(id);
        EXPECT_TRUE(manager) << id;
        if (!manager) return nullptr;
        auto record = manager->Data();
        while (record->Level() < level) record->AddLevel();
        while (record->Stars() < stars) record->AddStar();
        m_Managers->HireManager(record, line);
        m_Managers->ActivateManager(record, line);
        return record;
    }
    float Value(const std::string& kind, const std::string& rarity, int level, int stars, std::size_t index = 0) const {
        const EffectValueRow* row = ShippedEffectTable()->FindValueRow(kind, rarity, level, stars);
        return row && index < row->size() ? (*row)[index] : 0.0f;
    }

    FakeConfigs m_Configs;
    EffectSuperManagersController* m_Engine = nullptr;
};

}  // namespace supermanagers_tests
