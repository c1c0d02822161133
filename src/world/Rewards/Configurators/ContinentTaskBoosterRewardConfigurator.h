/*
 * Turns a reward's four configured texts into a booster for one continent mine. Build has Mine
 * resolve the island text first, then checks the island, then reads the multiplier and the number
 * of uses, and stops at the first part that yields nothing. A null result means no reward.
 */
#pragma once
// "continentTasksBooster": a booster of the continent mine named by the island text, a scripted
// cell {Island:Continent2|Location:Location4} (a bare island name means its first mine); the
// sub-type is the multiplier, the amount the number of mine completions it lasts.
#include <exception>

#include "core/Hollin/ClassInfo.h"
#include "data/ScriptedCell.h"
#include "world/Rewards/ContinentTaskBoosterReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class ContinentTaskBoosterRewardConfigurator final : public RewardConfigurator<ContinentTaskBoosterReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::ContinentTasksBooster; }

protected:
    std::shared_ptr<ContinentTaskBoosterReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto mine = Mine(config.RewardIsland(), read);
        if (!mine) return nullptr;
        // Mine accepts whatever island parses, so this check is what keeps ordinary islands out,
        // for a bare name and a scripted cell alike.
        if (mine->island != ::Island::Continent1 && mine->island != ::Island::Continent2 && mine->island != ::Island::Continent3) {
            read.Refuse(ToString(mine->island) + " is not a continent");
            return nullptr;
        }
        auto multiplier = read.Count("multiplier", config.RewardSubType());
        // The amount is read only after a good multiplier, so one bad row is not reported twice.
        auto uses = multiplier ? read.Count("amount", config.RewardAmount()) : std::nullopt;
        return uses ? std::make_shared<ContinentTaskBoosterReward>(*mine, *multiplier, *uses) : nullptr;
    }

private:
    static std::optional<LocationKey> Mine(const std::string& text, const RewardConfigReader& read) {
        // A brace anywhere in the text selects the cell form; "Continent2" without one becomes
        // Continent2, Location1.
        if (text.find('{') == std::string::npos) {
            auto island = read.IslandName("island", text, ::Island::Continent1);
            if (!island) return std::nullopt;
            return LocationKey(*island, Location::Location1);
        }
        CSVParser::ScriptedCell cell;
        try {
            cell.Read(text);
        } catch (const std::exception& e) {
            read.Refuse(std::string("the mine cell is malformed: ") + e.what());
            return std::nullopt;
        }
        // A cell without an Island entry falls back to Island1, which Build then turns down as no
        // continent; one without Location means Location1.
        const std::string islandName = cell.GetValue<std::string>("Island", "Island1");
        const std::string locationName = cell.GetValue<std::string>("Location", "Location1");
        auto island = ParseIsland(islandName);
        auto location = ParseLocation(locationName);
        if (!island || !location) {
            // The island is named first when both fail.
            read.Refuse("\"" + (island ? locationName : islandName) + "\" names no " + (island ? "location" : "island"));
            return std::nullopt;
        }
        return LocationKey(*island, *location);
    }
};

HOLLIN_CLASS(ContinentTaskBoosterRewardConfigurator, .Controller().Implements<IRewardConfigurator>());
