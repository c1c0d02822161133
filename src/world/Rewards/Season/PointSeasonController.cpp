/*
 * Owns the season-points record in memory, from the loaded save to the list of items that can be
 * shown. Load takes over the saved record or builds a default one, Complete adds what the
 * configuration has and the record lacks, and BuildDescriptions pairs each saved item with its
 * configured reward. The descriptions hold raw pointers into both m_Data and the configuration, so
 * they must be rebuilt whenever the record is replaced or its item vectors grow.
 */
#include "world/Rewards/Season/PointSeasonController.h"

#include <algorithm>
#include <cmath>

#include "core/DebugExtension.h"
#include "production/Views/ViewAssets.h"

namespace {
const char* Name(RariteSeason kind) { return kind == RariteSeason::Premium ? "Premium" : "Usual"; }
}  // namespace

PointSeasonController::PointSeasonController() : m_Data(std::make_unique<PointSeasonData>()) {}

// The asset is loaded on first use and then kept; a load that gave null is tried again on the next
// call.
const BigSeasonConfig* PointSeasonController::GetBigSeasonConfig() {
    if (!bigConfig) bigConfig = ViewAssets::Load<BigSeasonConfig>(BigSeasonConfig::DefaultPath);
    return bigConfig.get();
}

// Tracks are matched by kind and items by id, so saved flags are never touched: a saved Usual
// track with item 0 collected and a configuration with items 0 and 1 gives 0 collected, 1 not
// collected.
void PointSeasonController::Complete(PointSeasonData& record) {
    const BigSeasonConfig* config = GetBigSeasonConfig();
    if (!config) return;
    for (const SeasonRewardConfig& configured : config->seasonRewardConfig) {
        auto track = std::find_if(record.rewardseqsonDatas.begin(), record.rewardseqsonDatas.end(),
                                  [&](const RewardseqsonData& t) { return t.rariteSeason == configured.rariteSeason; });
        // Inserting may move the tracks, so the iterator is taken anew from insert.
        if (track == record.rewardseqsonDatas.end()) track = record.rewardseqsonDatas.insert(record.rewardseqsonDatas.end(), RewardseqsonData(configured.rariteSeason));
        for (const RewardSeasonConfig& item : configured.rewardItems) {
            bool saved = std::any_of(track->seasonItems.begin(), track->seasonItems.end(), [&](const SeasonItem& s) { return s.ID == item.Id; });
            if (!saved) track->seasonItems.push_back(SeasonItem{item.Id, false});
        }
    }
}

void PointSeasonController::Load(std::unique_ptr<::Data> data) {
    // The cast of a null record is null too: no data falls to the defaults silently, a record of
    // another type with an error.
    auto* record = dynamic_cast<PointSeasonData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership passes from data to m_Data; without the release both would delete the record.
        data.release();
        m_Data.reset(record);
        // A balance no earning makes is damage; the collected flags are kept all the same.
        if (!std::isfinite(m_Data->pointSeason_currency) || m_Data->pointSeason_currency < 0) {
            DebugExtension::LogError(*this, "balance " + std::to_string(m_Data->pointSeason_currency) + " set to 0");
            m_Data->pointSeason_currency = 0;
        }
    } else {
        m_Data = std::make_unique<PointSeasonData>(0);
    }
    // Complete comes first because its push_back can move items whose addresses BuildDescriptions
    // stores.
    Complete(*m_Data);
    BuildDescriptions();
}

void PointSeasonController::BuildDescriptions() {
    descriptions.clear();
    const BigSeasonConfig* config = GetBigSeasonConfig();
    for (RewardseqsonData& track : m_Data->rewardseqsonDatas)
        for (SeasonItem& item : track.seasonItems) {
            // Without a configuration every saved item takes the error path below and no
            // description is made.
            const RewardSeasonConfig* configured = config ? config->GetConfigByIslandID(track.rariteSeason, item.ID) : nullptr;
            // An item the season no longer has stays in the record, unused.
            if (!configured) {
                DebugExtension::LogError(*this, "item " + std::to_string(item.ID) + " of the " + Name(track.rariteSeason) +
                                                    " track is not in the season config; it is kept but not shown");
                continue;
            }
            descriptions.push_back(SeasonDescription{&item, configured});
        }
}

MasterFSM::OperationStatus PointSeasonController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}
