/*
 * Runs one pass over a lasting record and two tracks that are rebuilt from the config at each
 * start. StartBattlePass has to succeed before points count, and OffBattlePass drops the tracks
 * while the record stays. Points go to the record first and then to both tracks; a rise of the
 * free track's level leads to the stage event. Collecting lets the track grant first, then
 * journals the level and marks it in the record, and that mark is what turns away a second
 * collection.
 */
#include "battlepass/Engine/BattlePassManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "battlepass/Config/BattlePassConstants.h"
#include "battlepass/Engine/BattlePassModuleRewardCollector.h"
#include "battlepass/core/BattlePassContainer.h"
#include "battlepass/core/BattlePassReward.h"
#include "core/BigIntegerWrapper.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Rewards/GrantsJournal.h"

using PassTrack = BattlePass::Core::BattlePass;

// Members initialise in declaration order, so m_Options is filled before the configurator and the
// collector read it; the options parameter has been moved from by then. The record and the config
// are kept by reference and have to outlive the manager.
BattlePassManager::BattlePassManager(BattlePassData& data, const BattlePassConfig& config, IBattlePassViewManager* viewManager, Options options)
    : m_Data(data),
      m_BattlePassConfig(config),
      m_ViewManager(viewManager),
      m_Options(std::move(options)),
      m_SettingsConfigurator(&config, m_Options.m_RewardsBuilder),
      m_RewardCollector(m_Options.m_RewardCollector ? m_Options.m_RewardCollector : std::make_shared<BattlePassModule::BattlePassRewardCollector>()),
      m_BattlePassReward(config.m_Id, config.m_PassOffer) {}

// The track starts from the recorded points, so a start in the middle of a run picks up the
// earlier progress. Both tracks share one reward collector.
std::unique_ptr<PassTrack> BattlePassManager::BuildTrack(const BattlePassSettings& settings) const {
    PassTrack::Containers containers;
    for (const auto& level : settings.m_LevelSettings)
        containers.push_back(std::make_shared<BattlePass::Core::BattlePassContainer>(level.m_RequiredPoints, std::make_shared<BattlePass::Core::BattlePassReward>(level.m_Rewards)));
    return std::make_unique<PassTrack>(m_Data.Points(), 0, 0, std::move(containers), m_RewardCollector);
}

void BattlePassManager::StartBattlePass() {
    // A repeated start leaves the running tracks alone and does not set up the collectors and the
    // view a second time.
    if (m_BattlePass && m_BattlePassPremium) return;
    auto settings = m_SettingsConfigurator.Configure();
    auto premium = m_SettingsConfigurator.ConfigurePremium();
    if (!settings || !premium) {
        engine::Debug::LogError(std::string("BattlePass >> BattlePassSettings is null [") + (settings ? "false" : "true") + "], or/and premium is null [" +
                                (premium ? "false" : "true") + "]");
        return;
    }
    m_Settings = std::move(*settings);
    m_PremiumSettings = std::move(*premium);
    m_BattlePass = BuildTrack(m_Settings);
    m_BattlePassPremium = BuildTrack(m_PremiumSettings);
    m_BattlePass->LevelUp();
    m_BattlePassPremium->LevelUp();
    if (m_Options.m_Collectors) m_Options.m_Collectors->InitCollectors([this](int points) { AddPoints(points); });
    if (m_ViewManager) {
        BattlePassViewActions actions;
        // The actions capture this, so the view must not call them once the manager is gone.
        actions.m_Collect = [this](const std::string& id, int index) { Collect(id, index); };
        actions.m_CollectPremium = [this](const std::string& id, int index) { CollectPremium(id, index); };
        actions.m_OpenOffer = m_Options.m_OpenOffer;
        actions.m_BuyLevel = [this] { BuyLevel(); };
        actions.m_CheckBuyPass = m_Options.m_CheckBuyPass;
        m_ViewManager->InitBattlePass(m_BattlePassReward, m_Settings, m_PremiumSettings, std::move(actions), m_Data.StartPass());
    }
    // Set last: points reported while the collectors and the view are still being set up are
    // refused by AddPointsWithLevelUp.
    m_WasStarted = true;
}

void BattlePassManager::OffBattlePass() {
    if (m_Options.m_Collectors) m_Options.m_Collectors->OffBattlePass();
    if (m_ViewManager) m_ViewManager->OffBattlePass(m_BattlePassConfig.m_Id);
    m_WasStarted = false;
    // Without these resets the guard in StartBattlePass would turn the next start away, and
    // GetLevel would go on reporting the old run.
    m_BattlePass.reset();
    m_BattlePassPremium.reset();
}

bool BattlePassManager::AddPointsWithLevelUp(int points) {
    if (!m_WasStarted || !m_BattlePass || !m_BattlePassPremium) {
        engine::Debug::Log("BattlePass >> try add points, but battle pass wasn't started");
        return false;
    }
    // The sum is formed in 64 bits, so a total past the 32-bit range is refused instead of
    // wrapping around.
    const std::int64_t total = static_cast<std::int64_t>(m_Data.Points()) + points;
    // Zero and negative amounts are refused too. With 2147483600 points held, adding 100 gives
    // 2147483700, above the int limit of 2147483647, and neither the record nor the tracks change.
    if (points < 1 || total > std::numeric_limits<int>::max()) {
        engine::Debug::LogError("BattlePass >> wrong points [" + std::to_string(points) + "], current [" + std::to_string(m_Data.Points()) + "]");
        return false;
    }
    m_Data.AddPoints(points);
    const int before = m_BattlePass->GetLevel();
    m_BattlePass->AddPointsWithAutoLevelUp(points);
    m_BattlePassPremium->AddPointsWithAutoLevelUp(points);
    engine::Debug::Log("BattlePass >> current points value [" + std::to_string(m_BattlePass->GetPoints()) + "], current level [" +
                       std::to_string(m_BattlePass->GetLevel() - 1) + "]");
    UpdateView();
    // Only the free track is compared. A gain that crosses several levels at once still yields a
    // single true, hence one stage event.
    return m_BattlePass->GetLevel() > before;
}

void BattlePassManager::AddPoints(int points) {
    if (!AddPointsWithLevelUp(points)) return;
    LogStage();
    if (m_ViewManager) m_ViewManager->NewLevel(m_BattlePassConfig.m_Id);
}

void BattlePassManager::LogStage() {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    // Gold is a flag and not a count: two purchases still give 1. It reads the purchase count and
    // not m_WasBought, which CheckBuyPass also sets for a pass that has no such offer.
    nlohmann::json parameters{{BattlePassConstants::Lvl, GetLevel()}, {BattlePassConstants::Gold, m_Data.GetBuyCount(m_BattlePassConfig.m_PassOffer) > 0 ? 1 : 0}};
    analytics->LogEvent(m_BattlePassConfig.m_Id + BattlePassConstants::Stage, parameters, services::AnalyticType::ProductAnalytics);
}

int BattlePassManager::GetLevel() const {
    if (!m_BattlePass) {
        engine::Debug::LogError("BattlePass >> BattlePass is null");
        return -1;
    }
    return m_BattlePass->GetLevel();
}

void BattlePassManager::UpdateState() { UpdateView(); }

void BattlePassManager::UpdateView() {
    if (m_ViewManager) m_ViewManager->UpdateStatuses(m_BattlePassConfig.m_Id, m_Data.LevelStatuses(), m_Data.PremiumLevelStatuses());
}

// A level of a track is paid once a run: the pass, the run's start, the track and the level name it.
void BattlePassManager::JournalLevel(int index, bool premium) const {
    const std::optional<DateTime> start = m_Data.StartPass();
    // The index counts from 0 and the journal from 1, so index 2 of the free track is written as
    // "free level 3". A run without a start time gets "-" in its place.
    GrantsJournal::Record("pass", fmt::format("{0} run {1} {2} level {3}", m_BattlePassConfig.m_Id, start ? FormatRoundTrip(*start) : std::string("-"),
                                              premium ? "premium" : "free", index + 1));
}

bool BattlePassManager::TryCollect(int index, PassTrack& track, bool premium) {
    const auto& statuses = premium ? m_Data.PremiumLevelStatuses() : m_Data.LevelStatuses();
    // An index outside the list is not refused here; the track decides about it in
    // TryCollectRewards.
    if (index >= 0 && static_cast<std::size_t>(index) < statuses.size() && statuses[static_cast<std::size_t>(index)].m_Collected) return false;
    if (!track.TryCollectRewards(index)) return false;
    JournalLevel(index, premium);
    // Reached only after the track has granted the level, so a refused collection leaves the
    // record and the journal as they were.
    m_Data.SetLevel(index);
    m_Data.MarkCollected(premium, index);
    UpdateView();
    return true;
}

// indexBattlePass is merely passed on to the view; the rewards come from this manager's own track
// whatever id is given.
void BattlePassManager::Collect(const std::string& indexBattlePass, int indexReward) {
    if (!m_BattlePass) return;
    if (TryCollect(indexReward, *m_BattlePass, false) && m_ViewManager) m_ViewManager->ShowBattlePassReward(indexBattlePass, indexReward);
}

void BattlePassManager::CollectPremium(const std::string& indexBattlePass, int indexReward) {
    if (!m_BattlePassPremium || !m_Data.InappData().m_WasBought) return;
    if (TryCollect(indexReward, *m_BattlePassPremium, true) && m_ViewManager) m_ViewManager->ShowPremiumBattlePassReward(indexBattlePass, indexReward);
}

// Returns the indexes granted by this call, counted from 0. With three statuses, the first two
// collected and the track granting the third, the result is {2}.
std::vector<int> BattlePassManager::CollectAll(PassTrack& track, bool premium) {
    std::vector<int> granted;
    track.LevelUp();
    // The record holds a level one below the track's: track level 3 is stored as 2, the same base
    // as the reward indexes.
    m_Data.SetLevel(track.GetLevel() - 1);
    const auto& statuses = premium ? m_Data.PremiumLevelStatuses() : m_Data.LevelStatuses();
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        if (statuses[i].m_Collected) continue;
        const int index = static_cast<int>(i);
        // An entry past the reached levels (collected lists are longer after a level was
        // bought back in an older save) is not a reward of this run.
        if (!track.TryCollectRewards(index)) continue;
        JournalLevel(index, premium);
        m_Data.MarkCollected(premium, index);
        granted.push_back(index);
    }
    return granted;
}

void BattlePassManager::CollectRewards() {
    if (!m_WasStarted || !m_BattlePass || !m_BattlePassPremium) {
        engine::Debug::LogError("BattlePass >> try collect rewards, but battle pass wasn't start");
        return;
    }
    std::vector<int> free = CollectAll(*m_BattlePass, false);
    std::vector<int> premium;
    if (m_Data.InappData().m_WasBought) premium = CollectAll(*m_BattlePassPremium, true);
    // The view hears of all the grants in one call, and also when both lists are empty; no status
    // update is sent per level as in TryCollect.
    if (m_ViewManager) m_ViewManager->ShowRewards(m_BattlePassConfig.m_Id, free, premium);
}

void BattlePassManager::BuyLevel() {
    const LevelConfig* next = nullptr;
    // Takes the first level above the current points, which is the nearest one only while the
    // config lists its levels in ascending order. With levels at 10, 30 and 60 and 12 points held,
    // it is the level at 30.
    for (const auto& level : m_BattlePassConfig.m_Levels) {
        if (level.m_RequiredPoints > m_Data.Points()) {
            next = &level;
            break;
        }
    }
    if (!next) {
        engine::Debug::LogError("BattlePass >> doesn't find not reached config");
        return;
    }
    // Checked before the payment, because AddPointsWithLevelUp refuses points while the pass is
    // stopped and the currency would already be spent.
    if (!m_WasStarted) {
        engine::Debug::Log("BattlePass >> try add points, but battle pass wasn't started");
        return;
    }
    const int missing = next->m_RequiredPoints - m_Data.Points();
    // m_Price is charged per missing point. With 30 points required, 12 held and a price of 5, 18
    // are missing and the player pays 90. The 64-bit product keeps a large price from overflowing
    // int.
    const std::int64_t price = static_cast<std::int64_t>(next->m_Price) * missing;
    auto* hard = HardCurrencyController::Instance();
    if (!hard) {
        engine::Debug::LogError("BattlePass >> no hard currency, the level is not bought");
        return;
    }
    if (!hard->TryBuy(Utility::Datas::BigIntegerWrapper(price), "BattlePass", std::to_string(missing))) return;
    if (m_ViewManager) m_ViewManager->CloseBuyLevelWindow();
    // A bought level logs its stage but, unlike AddPoints, sends no NewLevel to the view.
    if (AddPointsWithLevelUp(missing)) LogStage();
}
