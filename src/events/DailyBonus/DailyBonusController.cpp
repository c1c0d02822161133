/*
 * Decides whether a daily reward is due, offers it through the HUD, the shop card and the window
 * of day cards, and pays it when the window reports a take. Load has to run before Init, because
 * Init acts on the record and on m_NewDay, which Load works out. m_NewDay is the gate for
 * everything after that: it lets the offers show, lets ListenRewardCollected pay, and is cleared
 * there once the day is paid. While the bonus is still locked, a subscription to new shafts takes
 * over the wait.
 */
#include "events/DailyBonus/DailyBonusController.h"

#include <fmt/format.h>

#include <chrono>

#include "core/DebugExtension.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "platform/services/ISoundPlayer.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "shop/ShopController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

using DailyBonusBalance::DailyBonusConfig;
using DailyBonusBalance::DailyRewardConfig;

namespace {
// Null while there is no HUD; the callers check it, so the bonus runs on without its side button.
SpecialNotifyManager* Notifys() {
    GUIController* gui = GUIController::Instance();
    return gui ? gui->SpecialNotifys() : nullptr;
}
}  // namespace

// Only the dates are compared, not the hours between them: a reward taken on Monday at 23:50 makes
// the next one due on Tuesday at 00:05. A missing record and one of a wrong type both end as
// defaults, which takes the first-start path below.
void DailyBonusController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<DailyBonusData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    m_Data = record ? *record : DailyBonusData();
    const DateTime now = Utils::Timer::TimeMaster::Now();
    m_FirstLaunch = false;
    if (!m_Data.last_reward_time) {
        // The first start: yesterday's reward counts as taken, so today's is due.
        m_Data.last_reward_time = SerializedDateTime(now - std::chrono::duration_cast<TimeSpan>(std::chrono::days(1)));
        // The day before is now in m_Data, so if it is saved and loaded again the same day without
        // a take, the reward is still due, but FirstLaunch is then false.
        m_NewDay = true;
        m_FirstLaunch = true;
        return;
    }
    const DateTime lastDay = DateOnly(m_Data.last_reward_time->Data());
    const DateTime today = DateOnly(now);
    m_NewDay = today > lastDay;
    if (today < lastDay)
        DebugExtension::Log(*this, fmt::format("the game clock ({0}) is before the day of the last reward ({1}): no reward is due before the day after it",
                                               FormatRoundTrip(now), FormatRoundTrip(m_Data.last_reward_time->Data())));
}

MasterFSM::OperationStatus DailyBonusController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus DailyBonusController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void DailyBonusController::LoadConfig() {
    auto* provider = m_Configs.Get();
    if (provider) {
        if (auto constants = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>(); constants.Success && constants.Value)
            m_MinShaftForEnable = constants.Value->GetValue<int>(m_KeyMinShaftForEnable, m_DefaultMinShaftForEnable);
    }
    // A table that is already there stays, whether from an earlier call or from SetConfig; the
    // shaft threshold above is read again on each call.
    if (m_DailyBonusConfig) return;
    if (provider)
        if (auto config = provider->TryGetConfig<DailyBonusConfig>(); config.Success && config.Value) m_DailyBonusConfig = config.Value;
    if (!m_DailyBonusConfig) engine::Debug::LogError("DailyBonusController >> dont confogProvider.Success");
}

void DailyBonusController::Init() {
    LoadConfig();
    m_RewardCollected = {};
    if (m_DailyWindow) m_RewardCollected = m_DailyWindow->OnRewardCollected().Subscribe([this](int factor) { ListenRewardCollected(factor); });
    else DebugExtension::LogError(*this, "no daily bonus window: the day cards cannot be shown");
    m_NotifyClicked = {};
    if (SpecialNotifyManager* notifys = Notifys())
        m_NotifyClicked = notifys->OnNotifyClicked.Subscribe([this](const std::string& type) { ListenNotifyClick(type); });
    // A table that got shorter than the saved position starts the row again.
    if (m_DailyBonusConfig && m_Data.rewards_row != ValidRow()) {
        DebugExtension::LogError(*this, fmt::format("saved card {0} is not one of the {1} cards: the row starts again at the first", m_Data.rewards_row,
                                                    m_DailyBonusConfig->GetValue().size()));
        // Reached only with a table. Without one ValidRow gives 1 for any row, and writing that
        // back would lose the player's position.
        m_Data.rewards_row = ValidRow();
    }
    // Set before the return below, so the card can open the window on a day without a due reward
    // too.
    if (m_DailyBonusOffer) m_DailyBonusOffer->InitOffer([this] { ShowWindow(); });
    if (!m_NewDay) return;
    if (ValidateEnableMechanic()) {
        ShowNotify();
        SetOfferActive(true);
        ShowWindow();
        return;
    }
    SetOfferActive(false);
    // A reward is due but the bonus is locked: ShaftAdded checks again at each new shaft.
    m_ShaftAdded = {};
    if (auto* mines = m_Mines.Get()) m_ShaftAdded = mines->OnMineAdded().Subscribe([this](int shaft) { ShaftAdded(shaft); });
}

// Gives the card to use without changing the record. With 7 cards a saved 7 stays 7, while 0 or 8
// gives 1; without a table the count is 0 and the result is 1.
int DailyBonusController::ValidRow() const {
    const int count = m_DailyBonusConfig ? static_cast<int>(m_DailyBonusConfig->GetValue().size()) : 0;
    return m_Data.rewards_row >= 1 && m_Data.rewards_row <= count ? m_Data.rewards_row : 1;
}

// Either condition is enough: with the default threshold of 2, one open shaft and no prestige is
// locked, one shaft and prestige level 1 is unlocked. A service that is not there counts as a
// condition not met.
bool DailyBonusController::ValidateEnableMechanic() const {
    const auto* mines = m_Mines.Get();
    if (mines && mines->GetCountOpenShaftInMine(m_TargetLocation) >= m_MinShaftForEnable) return true;
    const auto* prestige = m_Prestige.Get();
    return prestige && prestige->FindPrestigeLevel(m_TargetLocation).value_or(0) > 0;
}

// Shows the side button and the shop card but does not open the window, unlike Init. The
// subscription ends at the first shaft that unlocks the bonus, so later shafts do not show the
// button again.
void DailyBonusController::ShaftAdded(int) {
    if (!ValidateEnableMechanic()) return;
    m_ShaftAdded = {};
    if (!m_NewDay) return;
    ShowNotify();
    SetOfferActive(true);
}

void DailyBonusController::SetOfferActive(bool active) {
    if (!m_DailyBonusOffer) return;
    if (active) m_DailyBonusOffer->SetActive();
    else m_DailyBonusOffer->SetInactive();
}

void DailyBonusController::ShowNotify() {
    if (SpecialNotifyManager* notifys = Notifys()) notifys->ShowNotify(m_NotifyType, m_NotifyIcon, true, nullptr);
}

void DailyBonusController::HideNotify() {
    if (SpecialNotifyManager* notifys = Notifys()) notifys->HideNotify(m_NotifyType);
}

void DailyBonusController::ListenNotifyClick(const std::string& type) {
    // The shop's daily-bonus section, whose card opens the day cards.
    if (type != m_NotifyType) return;
    if (ShopController* shop = ShopController::Instance()) shop->ShowWindowAt(ShopTabs::DailyBonus);
    else DebugExtension::LogError(*this, "no shop: the daily bonus's section cannot be opened");
}

// Builds a new table on each call and leaves m_DailyBonusConfig as it was read, so a change of
// island shows up at the next call.
std::shared_ptr<const DailyBonusConfig> DailyBonusController::CurrentDays() const {
    if (!m_DailyBonusConfig) return nullptr;
    auto* configurators = RewardConfiguratorsController::Instance();
    auto* views = RewardViewConfiguratorsContainer::Instance();
    std::vector<DailyRewardConfig> days;
    days.reserve(m_DailyBonusConfig->GetValue().size());
    // Each pass adds exactly one card, in the table's order. ListenRewardCollected depends on
    // this: it finds the card by its position.
    for (const DailyRewardConfig& day : m_DailyBonusConfig->GetValue()) {
        // "None" is the island the player is on now, not the one the table was read on.
        if (configurators && day.RewardConfig().RewardIsland() == ToString(Island::None)) {
            std::shared_ptr<IReward> reward = configurators->ConfigureReward(day.RewardConfig());
            std::optional<RewardView> view = reward && views ? views->Configure(*reward) : std::nullopt;
            // When no reward could be built, the card falls through to the cases below and keeps
            // what the table gave it.
            if (reward) {
                days.emplace_back(std::move(reward), view ? std::move(view) : day.RewardView(), day.CellSize(), day.DayOfReward(), day.RewardConfig());
                continue;
            }
        }
        // A card that has a reward but no view gets its view here; if none can be made it is
        // copied as it is.
        if (!day.RewardView() && day.Reward() && views)
            if (auto view = views->Configure(*day.Reward())) {
                days.emplace_back(day.Reward(), std::move(view), day.CellSize(), day.DayOfReward(), day.RewardConfig());
                continue;
            }
        days.push_back(day);
    }
    return std::make_shared<DailyBonusConfig>(std::move(days));
}

void DailyBonusController::ShowWindow() {
    auto days = CurrentDays();
    if (!m_DailyWindow || !days) {
        DebugExtension::LogError(*this, "the day cards cannot be shown: no window or no table");
        return;
    }
    // Days exist here, so the table does too, and the row is a real position in it whenever the
    // table has cards.
    m_Data.rewards_row = ValidRow();
    m_DailyWindow->SetDay(*days, m_Data.rewards_row, m_NewDay);
    m_DailyWindow->ShowWindow();
}

void DailyBonusController::FirstShowWindow() {
    // A reward the first mine has not yet unlocked stays hidden, as its side button does.
    if (!m_NewDay || !ValidateEnableMechanic()) return;
    WindowController* windows = WindowController::Instance();
    if (!windows || !windows->HasActiveWindow()) {
        ShowWindow();
        return;
    }
    // Waits for one closing only: the handler drops its own subscription first. Calling this
    // method again replaces the wait instead of adding a second.
    m_IsWaitClosedAllWindow = windows->OnAllWindowsClosed.Subscribe([this] {
        m_IsWaitClosedAllWindow = {};
        // Asked again because things may have changed during the wait: the reward may have been
        // taken, or the window opened from the shop card.
        if (m_NewDay && !(m_DailyWindow && m_DailyWindow->IsWindowOpen())) ShowWindow();
    });
}

// Sets only the flag. The row and the time of the last reward stay, so after card 3 was taken the
// next take pays card 4. The flag is not part of the record, so the next Load decides afresh.
void DailyBonusController::ClearNewDay() {
    m_NewDay = true;
    ShowNotify();
}

void DailyBonusController::ListenRewardCollected(int factor) {
    // Paid once a day, however often the window reports a take.
    if (!m_NewDay) {
        DebugExtension::LogError(*this, "no reward is due today: nothing is paid");
        return;
    }
    // Built again at the moment of the take, so a reward for the current island fits the island
    // the player is on now.
    auto days = CurrentDays();
    if (!days || days->GetValue().empty()) {
        engine::Debug::LogError("DailyBonusController >> dont confogProvider.Success");
        return;
    }
    // Cards count from 1 and the list from 0, hence the row - 1 below. The empty-table check above
    // must come first, since ValidRow gives 1 even for a table without cards.
    const int row = ValidRow();
    const DailyRewardConfig& day = days->GetValue()[static_cast<std::size_t>(row - 1)];
    auto* collectors = m_Collectors.Get();
    // The day's date and card name the payment in the journal of grants.
    const std::string today = FormatRoundTrip(DateOnly(Utils::Timer::TimeMaster::Now())).substr(0, 10);
    for (int take = 0; take < (s_PayCardTwice ? 2 : 1); ++take) {
        // A factor of 2 collects the same reward twice rather than one of double size; the journal
        // still gets a single entry for the take.
        for (int i = 0; i < factor; ++i) {
            if (day.Reward() && collectors && collectors->CollectReward(day.Reward().get()))
                DebugExtension::Log(*this, engine::ShortTypeName(typeid(*day.Reward())) + " added");
            else
                DebugExtension::LogError(*this, fmt::format("the reward of card {0} was not given", row));
        }
        GrantsJournal::Record("daily", fmt::format("{0} card {1}", today, row));
    }
    // The time of the take counts, not that of the load: a game started on Monday and played past
    // midnight stores Tuesday, and the next reward is due from Wednesday.
    m_Data.last_reward_time = SerializedDateTime(Utils::Timer::TimeMaster::Now());
    // With 7 cards, 6 leads to 7 and 7 leads back to 1.
    m_Data.rewards_row = row + 1 <= static_cast<int>(days->GetValue().size()) ? row + 1 : 1;
    m_NewDay = false;
    HideNotify();
    // Comes last, so a save made in answer already holds the new time and row.
    m_OnForceSave.Invoke();
}

// The handlers hold a plain pointer to this controller, so they must be gone before it is.
void DailyBonusController::OnDestroy() {
    m_IsWaitClosedAllWindow = {};
    m_ShaftAdded = {};
    m_NotifyClicked = {};
    m_RewardCollected = {};
}
