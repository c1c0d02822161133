/*
 * Defines what the season save holds and how a fresh record looks; PointSeasonController owns the
 * live copy and fills the tracks from the configuration.
 */
#pragma once
// The season-points record: the balance and the two reward tracks with each item's collected flag.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Data.h"

// Saves store these numbers, so renumbering would swap the tracks of existing records.
enum class RariteSeason : std::int32_t { Usual = 0, Premium = 1 };

struct SeasonItem {
    // Matches RewardSeasonConfig::Id within the track of the same kind; the same id may occur in
    // both tracks.
    int ID = 0;
    bool IsDone = false;
};

struct RewardseqsonData {
    RariteSeason rariteSeason = RariteSeason::Usual;
    std::vector<SeasonItem> seasonItems;

    RewardseqsonData() = default;
    explicit RewardseqsonData(RariteSeason kind) : rariteSeason(kind) {}
};

// nlohmann::json finds these by argument-dependent lookup, so they must stay in the namespace of
// their types.
void to_json(nlohmann::json& j, const SeasonItem& item);
void from_json(const nlohmann::json& j, SeasonItem& item);
void to_json(nlohmann::json& j, const RewardseqsonData& track);
void from_json(const nlohmann::json& j, RewardseqsonData& track);

class PointSeasonData final : public Data {
public:
    double pointSeason_currency = 0;
    std::vector<RewardseqsonData> rewardseqsonDatas;

    PointSeasonData() { SetDefault(); }
    // The default constructor runs first and creates both tracks; only then is its zero balance
    // replaced.
    explicit PointSeasonData(double balance) : PointSeasonData() { pointSeason_currency = balance; }
    // Balance 0; tracks [Premium, Usual], both empty.
    Data& SetDefault() override {
        pointSeason_currency = 0;
        rewardseqsonDatas = {RewardseqsonData(RariteSeason::Premium), RewardseqsonData(RariteSeason::Usual)};
        return *this;
    }

    DATA_RECORD(PointSeasonData, "PointSeasonData", pointSeason_currency, rewardseqsonDatas)
};
REGISTER_DATA_RECORD(PointSeasonData);
