/*
 * Turns the table's text into pass entries, walking the list once and giving up on the whole table
 * at the first entry it cannot accept. An entry is read by the from_json functions of
 * BattlePassConfig, then its ranges are checked, then its id is compared with those already taken;
 * after that its rewards are labelled and it moves into the result. The caller gets a finished
 * table or null, not a partly filled one.
 */
#include "battlepass/Config/AllBattlePassesConfig.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/engine/Log.h"

std::shared_ptr<AllBattlePassesConfig> AllBattlePassesConfig::FromJsonText(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::shared_ptr<AllBattlePassesConfig> {
        if (error) *error = why;
        return nullptr;
    };
    // With exceptions switched off, a syntax error yields a discarded value, tested next, instead
    // of a throw.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return fail("not JSON");
    if (!root.is_object()) return fail("the root is not an object");
    auto list = root.find("allConfigs");
    if (list == root.end() || !list->is_array()) return fail("\"allConfigs\" is not a list");
    auto config = std::make_shared<AllBattlePassesConfig>();
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = "allConfigs[" + std::to_string(i) + "]";
        BattlePassConfig entry;
        // The readers throw on wrong kinds and unknown products; catching here puts the entry's
        // place before the reason, as in "allConfigs[2]: ...".
        try {
            (*list)[i].get_to(entry);
        } catch (const std::exception& e) {
            return fail(where + ": " + e.what());
        }
        if (entry.m_Id.empty()) return fail(where + ": no \"pass_id\"");
        // The sign tests alone would let an infinite length through, since it is not below 0.
        if (!std::isfinite(entry.m_PassTimeProgress) || !std::isfinite(entry.m_PassTimeWait) || entry.m_PassTimeProgress < 0 || entry.m_PassTimeWait < 0)
            return fail(where + ": run and wait lengths must be finite and not negative");
        for (std::size_t l = 0; l < entry.m_Levels.size(); ++l)
            if (entry.m_Levels[l].m_RequiredPoints < 0 || entry.m_Levels[l].m_Price < 0)
                return fail(where + ".pass_rewards[" + std::to_string(l) + "]: negative points or price");
        // Runs after the checks above, so a repeated entry with bad values still refuses the
        // table.
        if (!ids.insert(entry.m_Id).second) {
            engine::Debug::LogError("BattlePassConfig >> pass id " + entry.m_Id + " is listed twice, its first entry is used");
            continue;
        }
        // Must come before the move below, which empties the entry. Reward numbers count from 0
        // within their level.
        for (auto& level : entry.m_Levels) {
            for (std::size_t r = 0; r < level.m_Rewards.size(); ++r) level.m_Rewards[r].SetOrigin("BattlePassConfig " + entry.m_Id + " level reward " + std::to_string(r));
            for (std::size_t r = 0; r < level.m_RewardsPremium.size(); ++r)
                level.m_RewardsPremium[r].SetOrigin("BattlePassConfig " + entry.m_Id + " premium reward " + std::to_string(r));
        }
        config->m_Configs.push_back(std::move(entry));
    }
    return config;
}
