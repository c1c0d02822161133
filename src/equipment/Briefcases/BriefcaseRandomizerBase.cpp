/*
 * Draws the results of an opening in two passes: the first counts how often each rarity comes up,
 * the second turns each rarity's count into rewards. The grouping sets the order, so draws of
 * Common, Zedo, Common come out as Common, Common, Zedo. A draw that finds nothing ends the whole
 * call with nullopt, so the caller never gets a partial list.
 */
#include "equipment/Briefcases/BriefcaseRandomizerBase.h"

#include <utility>

#include "platform/engine/Log.h"

std::optional<std::vector<SuperManagerFragmentReward>> BriefcaseRandomizerBase::GetResult(const std::vector<SuperManagerConfig>& managers,
                                                                                          const IBriefcaseInfo& info, int count, bool isBigReward) {
    // The test on count keeps a call for zero briefcases from yielding a guaranteed result.
    const bool guarantee = isBigReward && GuaranteesOnBigOpening() && count > 0;
    // Rarity -> number of results, in the order each rarity was first drawn.
    std::vector<std::pair<ManagerRarity, int>> rarities;
    auto add = [&rarities](ManagerRarity rarity) {
        for (auto& [r, n] : rarities)
            if (r == rarity) return void(++n);
        rarities.emplace_back(rarity, 1);
    };
    // Added before the random draws, so the Zedo group comes first and its first reward is the
    // guaranteed one.
    if (guarantee) add(ManagerRarity::Zedo);
    const auto& chances = info.Chances();
    // The guaranteed result takes one of the places: with count 10 only 9 rarities are drawn.
    for (int i = guarantee ? 1 : 0; i < count; ++i) {
        auto drawn = m_Selection.TryGetRandomIndex(chances.size(), [&](std::size_t k) { return chances[k].Weight(); });
        if (!drawn.Success) {
            engine::Debug::LogError("BriefcaseRandomizer >> briefcase " + info.Id() + " has no rarity chances to draw from");
            return std::nullopt;
        }
        add(chances[drawn.Value].Rarity());
    }
    std::vector<SuperManagerFragmentReward> results;
    bool pending = guarantee;
    const auto& counts = info.FragmentsCountChance();
    for (const auto& [rarity, number] : rarities) {
        // The candidates are gathered once per rarity and point into `managers`. Each result picks
        // from the full list again, so one super manager can come up several times.
        std::vector<const SuperManagerConfig*> candidates;
        for (const SuperManagerConfig& config : managers)
            if (config.m_Rarity == rarity && !config.m_inOffer) candidates.push_back(&config);
        for (int i = 0; i < number; ++i) {
            auto manager = m_Selection.TryGetRandomIndex(candidates.size(), [&](std::size_t k) { return candidates[k]->Weight(); });
            if (!manager.Success) {
                engine::Debug::LogError("BriefcaseRandomizer >> no super manager of rarity " + ToString(rarity) + " outside offers for briefcase " +
                                        info.Id());
                return std::nullopt;
            }
            int fragments = 0;
            if (pending && rarity == ManagerRarity::Zedo) {
                fragments = m_BigRewardFragments;
                // Only the first Zedo result gets the fixed fragments; further ones in the same
                // opening draw their count from the table.
                pending = false;
            } else {
                auto drawn = m_Selection.TryGetRandomIndex(counts.size(), [&](std::size_t k) { return counts[k].Weight(); });
                if (!drawn.Success) {
                    engine::Debug::LogError("BriefcaseRandomizer >> briefcase " + info.Id() + " has no fragment counts to draw from");
                    return std::nullopt;
                }
                fragments = counts[drawn.Value].m_Count;
            }
            results.emplace_back(candidates[manager.Value]->m_Id, fragments, m_Source);
        }
    }
    return results;
}
