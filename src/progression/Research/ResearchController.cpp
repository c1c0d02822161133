/*
 * Keeps the player's research points and progress, sells and resets them, and turns opened
 * researches into bonus factors for the rest of the game. Load picks or builds the record, adds
 * states for researches it lacks, and pairs each usable state with its config in m_Descriptions.
 * Purchases, bonuses and screens all work from those pairs, which share their state objects with
 * m_Data, so a change made on one side shows on the other. Init then connects currency, points and
 * screens to the lab's side button. Changes of state are followed by ResearchesChanged, as
 * GetBoostInteract keeps its sums between calls.
 */
#include "progression/Research/ResearchController.h"

#include <stdexcept>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/services/ISoundPlayer.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Views/ViewAssets.h"
#include "progression/Research/IResearchScreens.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/ICurrencySprites.h"
#include "world/Locations/ICurrentLocation.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// The percentage a research gives now, with its level as the index into the values. With values
// {5, 10, 15} an opened research at level 0 gives 5 and at level 2 gives 15; a closed one, or a
// level outside the list, gives 0.
template <typename D>
float ValueOf(const D& desc) {
    const SingleResearchData& state = *desc.data;
    const auto& values = desc.config->values;
    if (!state.opened || state.level < 0 || state.level >= static_cast<int>(values.size())) return 0;
    return values[static_cast<std::size_t>(state.level)];
}

// A research starts closed at level 0. Closed and opened at level 0 are different states: only the
// second one gives a bonus.
std::shared_ptr<SingleResearchData> NewState(int id) { return std::make_shared<SingleResearchData>(SingleResearchData{id, 0, false}); }
}  // namespace

MasterFSM::OperationStatus ResearchController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ResearchController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void ResearchController::Preload() {
    SetInstance(this);
    EnsureConfig();
}

// Called from both Preload and Load, so either may come first. After a failed load the empty
// config is kept, and the file is not tried again.
void ResearchController::EnsureConfig() {
    if (big_config) return;
    big_config = ViewAssets::Load<ResearchBigConfig>(ResearchBigConfig::DefaultPath);
    // The loader has named the file and the entry at fault; the lab stays empty.
    if (!big_config) big_config = std::make_shared<ResearchBigConfig>();
}

// The static empty config gives callers a valid reference even before EnsureConfig has run.
const ResearchBigConfig& ResearchController::Config() const {
    static const ResearchBigConfig empty;
    return big_config ? *big_config : empty;
}

::RewardType ResearchController::GetRewardType() const { return ::RewardType::Research; }

// The reward's ID is the number of the island that receives the points. If the record has no entry
// for that island, AddPoints logs it and adds nothing.
void ResearchController::AddReward(const RewardRef& reward, int amount, bool) { AddPoints(amount, static_cast<Island>(reward.ID())); }

// ---------------------------------------------------------------- loading

void ResearchController::Load(std::unique_ptr<Data> data) {
    // Must come first: the default record, UpgradeData and ConfigureDescriptions below all read
    // the config.
    EnsureConfig();
    DebugExtension::Log(*this, "start load");
    needPopapResetResearch = false;
    // The cast gives null both for no record and for a record of another type; only the second
    // case is logged, and both end with default data.
    auto* stored = dynamic_cast<ResearchData*>(data.get());
    if (data && !stored) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (!stored) {
        m_Data = GetDefaultData();
    } else if (!stored->reserches.empty()) {
        DebugExtension::Log(*this, "researches count > 0");
        // A record with researches at its top level, not under an island, is converted whatever
        // its reset flags say, since this branch is tested before them.
        m_Data = ResearchData::CreateNewData(stored->obtained_points, stored->points_amount, stored->reserches);
    } else if (stored->ResetPoints && stored->ResetPointsV2) {
        // Ownership moves to m_Data. Without the release both pointers would own the record and
        // delete it twice.
        data.release();
        m_Data.reset(stored);
    } else {
        // Reached when at least one of the two flags is unset. `second` only chooses the log text;
        // the reset is the same either way.
        const bool second = stored->ResetPoints;
        DebugExtension::Log(*this, second ? "reset points v2 start" : "reset points start");
        // `stored` stays valid after this, because `data` still owns the old record until the
        // method ends.
        m_Data = GetDefaultData();
        // Every point obtained on the first entry becomes spendable again; other islands start over.
        const int obtained = stored->researchDataIslands.empty() ? 0 : stored->researchDataIslands.front().LocalData.obtained_points;
        if (!m_Data->researchDataIslands.empty()) {
            auto& first = m_Data->researchDataIslands.front().LocalData;
            // With 12 points obtained and 3 left, the first island restarts with 12 obtained and
            // 12 to spend, and its researches are closed.
            first.obtained_points = obtained;
            first.points_amount = obtained;
        }
        DebugExtension::Log(*this, second ? "reset points v2 before if" : "reset points before if");
        // A player who never had a point lost nothing and gets no notice. Init shows it later and
        // clears the flag.
        if (obtained >= 1) needPopapResetResearch = true;
    }
    // The order matters: descriptions are built from the record alone, so a research newly added
    // to the config must have its state there first.
    UpgradeData(*m_Data);
    ConfigureDescriptions();
    m_Loaded = true;
    DebugExtension::Log(*this, "end load");
}

// Builds a record with every configured research closed. All three reset flags are set, so Load
// would take such a record as it is and not reset it. A tree whose island has no entry in a new
// record is skipped here; UpgradeData adds it during Load.
std::unique_ptr<ResearchData> ResearchController::GetDefaultData() const {
    DebugExtension::Log(*this, "start GetDefaultData");
    auto record = std::make_unique<ResearchData>();
    record->ResetPoints = record->ResetPointsV2 = record->ResetPointsV3 = true;
    for (const auto& tree : Config().researchConfigIsland) {
        ResearchDataIsland* entry = record->GetIsland(tree.island);
        if (!entry) {
            DebugExtension::Log(*this, "islandData is null");
            continue;
        }
        entry->LocalData.reserches.clear();
        for (const auto& config : tree.configs) entry->LocalData.reserches.push_back(NewState(config->id));
    }
    return record;
}

// Returns new states for the researches of the tree that `existing` lacks, in config order, and
// leaves `existing` alone. For a tree of 101, 102, 103 and states for 101 and 103 the result is
// one state, 102.
ResearchStates ResearchController::ConfigureSingleResearchData(Island island, const ResearchStates& existing) const {
    ResearchStates added;
    const ResearchConfigIsland* tree = Config().GetIsland(island);
    if (!tree) {
        DebugExtension::Log(*this, "couldn't find research config for island [" + ToString(island) + "]");
        return added;
    }
    for (const auto& config : tree->configs) {
        bool known = false;
        for (const auto& state : existing) known = known || (state && state->id == config->id);
        if (!known) added.push_back(NewState(config->id));
    }
    return added;
}

// Only adds, never removes: a state whose research has left the config stays in the record with
// its level.
void ResearchController::UpgradeData(ResearchData& record) const {
    DebugExtension::Log(*this, "start UpgradeData");
    for (const auto& tree : Config().researchConfigIsland) {
        if (ResearchDataIsland* entry = record.GetIsland(tree.island)) {
            // The missing states are worked out completely before the loop starts, so the list is
            // not read while it grows.
            for (auto& state : ConfigureSingleResearchData(tree.island, entry->LocalData.reserches))
                entry->LocalData.reserches.push_back(std::move(state));
        } else {
            // An island new to the record starts with zero points and all its researches closed.
            record.researchDataIslands.emplace_back(0, 0, ConfigureSingleResearchData(tree.island, {}), tree.island);
        }
    }
}

// Rebuilds the list from nothing, so pointers that Find gave out earlier are no longer valid
// afterwards.
void ResearchController::ConfigureDescriptions() {
    DebugExtension::Log(*this, "start configure descriptions");
    ResearchesChanged();
    m_Descriptions.clear();
    for (const auto& entry : m_Data->researchDataIslands) {
        for (const auto& state : entry.LocalData.reserches) {
            // States of a continent entry stay in the record but get no description, and so can be
            // neither bought nor counted in a bonus.
            if (IsContinent(entry.island)) {
                DebugExtension::Log(*this, "island is continent island");
                continue;
            }
            if (!state) {
                DebugExtension::LogError(*this, "single_data is null");
                return;
            }
            // The id is looked up in the tree of the entry's own island. A state without a config
            // there is skipped, and the rest of the list is still built.
            ResearchConfigPtr config = Config().CurrentGetConfig(state->id, entry.island);
            if (!config) {
                DebugExtension::LogError(*this, "config is null by id [" + std::to_string(state->id) + "] and island [" + ToString(entry.island) + "]");
                continue;
            }
            m_Descriptions.push_back(Description{state, std::move(config)});
        }
    }
}

void ResearchController::Init() {
    m_Subscriptions.clear();
    if (auto* soft = m_SoftCurrencyController.Get())
        m_Subscriptions.push_back(soft->AfterChangeValue.Subscribe([this](const auto&, Island) { EvaluateNotify(); }));
    // Once the lab has been viewed, currency changes no longer touch the button. Obtaining points
    // lifts that, and the button is judged again at the new price.
    m_Subscriptions.push_back(OnPointsObtainedChanged.Subscribe([this](Island) {
        if (!m_AlreadyWatched) return;
        m_AlreadyWatched = false;
        EvaluateNotify();
    }));
    if (auto* screens = m_Screens.Get()) {
        // The button stays up: only a tap, or a later evaluation, takes it away.
        m_Subscriptions.push_back(screens->OnBeginShow().Subscribe([this] {
            m_NotifyShown = false;
            m_AlreadyWatched = true;
        }));
        m_Subscriptions.push_back(screens->OnNotifyClicked().Subscribe([this](const std::string& type) {
            // The event carries taps on the side buttons by type, so those meant for other
            // features are let through untouched.
            if (type != m_SpecialNotifyType) return;
            if (auto* shown = m_Screens.Get()) shown->HideNotify(m_SpecialNotifyType);
            m_NotifyShown = false;
            OpenWindow();
        }));
    }
    EvaluateNotify();
    if (needPopapResetResearch) {
        // Cleared before showing, so that a second Init does not repeat the notice.
        needPopapResetResearch = false;
        if (auto* screens = m_Screens.Get()) screens->ShowResetNotice();
    }
}

// Shows or hides the lab's button depending on whether m_NotifyPoints more points are affordable
// on the current island. It does nothing while the lab counts as viewed, or before the data and
// the currency controller are there.
void ResearchController::EvaluateNotify() {
    if (m_AlreadyWatched) return;
    auto* soft = m_SoftCurrencyController.Get();
    if (!soft || !m_Data) return;
    const Island island = CurrentIsland();
    // Asks about one unit more than the price: for a price of 500, it is 501 that must be
    // affordable.
    const bool can = soft->CanBuyAtIsland(GetSoftPrice(m_NotifyPoints, island) + BigIntegerWrapper(1), island);
    // This runs on each soft currency change, so the screens are called only when the answer
    // flips.
    if (can == m_NotifyShown) return;
    m_NotifyShown = can;
    auto* screens = m_Screens.Get();
    if (!screens) return;
    if (can)
        screens->ShowNotify(m_SpecialNotifyType, Config().m_IconNotification);
    else
        screens->HideNotify(m_SpecialNotifyType);
}

// ---------------------------------------------------------------- points

int ResearchController::Obtained() const {
    // -1 means there is no data, as distinct from 0 for a player without points. The total counts
    // spent points too, since a purchase leaves obtained_points alone.
    if (!m_Data || m_Data->researchDataIslands.empty()) {
        DebugExtension::Log(*this, "islands data is null at Obtained");
        return -1;
    }
    int total = 0;
    for (const auto& entry : m_Data->researchDataIslands) total += entry.LocalData.obtained_points;
    return total;
}

// Sums what is still spendable over all islands, with the same -1 for missing data.
int ResearchController::Amount() const {
    if (!m_Data || m_Data->researchDataIslands.empty()) {
        DebugExtension::Log(*this, "islands data is null at Amount");
        return -1;
    }
    int total = 0;
    for (const auto& entry : m_Data->researchDataIslands) total += entry.LocalData.points_amount;
    return total;
}

int ResearchController::AmountIsland(Island island) const {
    const ResearchDataIsland* entry = m_Data ? m_Data->GetIsland(island) : nullptr;
    if (!entry) {
        DebugExtension::Log(*this, "island data is null at AmountIsland");
        return -1;
    }
    return entry->LocalData.points_amount;
}

std::string ResearchController::GetSpritePoint(Island island) const {
    const ResearchConfigIsland* tree = Config().GetIsland(island);
    if (!tree) {
        DebugExtension::Log(*this, "island config is null at GetSpritePoint");
        return {};
    }
    return tree->research_icon;
}

// The event location has no research of its own here and counts as Island1, as does the case of no
// location controller.
Island ResearchController::CurrentIsland() const {
    auto* locations = m_CurrentLocation.Get();
    const Island island = locations ? locations->CurrentIsland() : Island::Island1;
    return island == Island::EventLocation ? Island::Island1 : island;
}

// Not const, because an island missing from the record gets an entry first. The price rises with
// the points already obtained on that island, not with those still unspent.
BigIntegerWrapper ResearchController::GetSoftPrice(int amount, Island island) {
    if (!m_Data) return BigIntegerWrapper(0);
    if (!m_Data->GetIsland(island)) m_Data->AddNewData(island);
    return Config().PricesConfig().GetPrice(m_Data->GetIsland(island)->LocalData.obtained_points, amount);
}

// A flat rate, independent of the points obtained: at 2 per point, 5 points cost 10.
BigIntegerWrapper ResearchController::GetHardPrice(int amount) const {
    return BigIntegerWrapper(static_cast<double>(amount) * static_cast<double>(Config().PricesConfig().HardPrice()));
}

// Raises both counters: obtained_points sets the next soft price, points_amount is what can be
// spent. Both are updated before either event, so handlers see the final numbers. Saving is left
// to the caller.
void ResearchController::AddPoints(int amount, Island island) {
    ResearchDataIsland* entry = m_Data ? m_Data->GetIsland(island) : nullptr;
    if (!entry) {
        DebugExtension::LogError(*this, "AddPoints island data is null, island " + ToString(island) + ", amount " + std::to_string(amount));
        return;
    }
    entry->LocalData.obtained_points += amount;
    entry->LocalData.points_amount += amount;
    OnPointsObtainedChanged.Invoke(island);
    OnPointsAmountChanged.Invoke(island);
}

// The island is checked before paying, because AddPoints would only log a missing one after the
// money was gone. A negative amount must be refused too: its price is 0, yet it would take points
// away.
bool ResearchController::BuyPointsSoft(int amount, Island island) {
    if (amount <= 0 || !m_Data || !m_Data->GetIsland(island)) return false;
    auto* soft = m_SoftCurrencyController.Get();
    // The price has to be taken before AddPoints, which moves the island further along the price
    // table.
    if (!soft || !soft->TryBuyByIsland(GetSoftPrice(amount, island), island, false)) return false;
    AddPoints(amount, island);
    RequestSave();
    return true;
}

bool ResearchController::BuyPointsHard(int amount, Island island) {
    if (amount <= 0 || !m_Data || !m_Data->GetIsland(island)) return false;
    auto* hard = m_HardCurrencyController.Get();
    if (!hard || !hard->TryBuy(GetHardPrice(amount), "BuyingStore", "nothing")) return false;
    AddPoints(amount, island);
    RequestSave();
    return true;
}

// ---------------------------------------------------------------- purchases

const ResearchController::Description* ResearchController::Find(int research_id) const {
    // The id is enough without the island, as ids are unique over all trees. The pointer holds
    // until ConfigureDescriptions next rebuilds the list.
    for (const auto& desc : m_Descriptions)
        if (desc.config->id == research_id) return &desc;
    return nullptr;
}

// Opens a research or raises it one level, paid in points of its own island. Everything that can
// refuse comes before the points are taken; after that the state changes first, and screens,
// events, analytics and the save follow with the new state. Without an icon position nothing is
// bought.
bool ResearchController::BuyUpgrade(int research_id, std::optional<engine::Vector3> senderIcon) {
    if (!senderIcon) {
        DebugExtension::LogError(*this, "BuyUpgrade ResearchLine is null");
        return false;
    }
    const Description* desc = Find(research_id);
    if (!desc) {
        DebugExtension::LogError(*this, "BuyUpgrade description is null [research_id " + std::to_string(research_id) + "]");
        return false;
    }
    // A copy of the state before the purchase; the limit and the price are both judged on it.
    const ResearchDescription view = desc->Copy();
    // A maxed research has no further step: nothing to pay for.
    if (view.Maxed()) return false;
    const Island island = desc->config->continent;
    ResearchDataIsland* entry = m_Data->GetIsland(island);
    if (!entry) {
        DebugExtension::LogError(*this, "BuyUpgrade islandData is null [island " + ToString(island) + "]");
        return false;
    }
    const int price = view.UpgradePrice();
    // With a price of 3 and 1 point in hand, the window offers the 2 that are missing. The
    // purchase itself still fails and has to be asked for again.
    if (entry->LocalData.points_amount < price) {
        if (auto* screens = m_Screens.Get()) {
            auto* sprites = m_CurrencySprites.Get();
            screens->ShowNotEnoughPoints(desc->config->iconPrice, island, price - entry->LocalData.points_amount,
                                         sprites ? sprites->GetSpriteCurrency(island) : std::string());
        }
        return false;
    }
    entry->LocalData.points_amount -= price;
    SingleResearchData& state = *desc->data;
    // The first purchase only opens the research and leaves it at level 0. With values {5, 10,
    // 15}, three purchases in a row give 5, 10 and 15 percent.
    const bool opening = !state.opened;
    if (opening)
        state.opened = true;
    else
        ++state.level;
    ResearchesChanged();
    // Takes a fresh copy, because `view` still shows the research as closed.
    if (opening)
        if (auto* screens = m_Screens.Get()) screens->ShowOpenResearch(desc->Copy(), *senderIcon);
    Refresh();
    OnPointsAmountChanged.Invoke(island);
    OnResearchUpgrade.Invoke();
    // Reports the level after the purchase, so an opening is sent as level 0.
    SendAnalytic(state);
    if (auto* sound = Hollin::Beans::Find<services::ISoundPlayer>()) sound->PlaySoudByType(services::SoundType::researchlab_open);
    RequestSave();
    return true;
}

void ResearchController::SendAnalytic(const SingleResearchData& state) const {
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent("ResearchLab", {{"ReseachID", state.id}, {"ReseachLevel", state.level}}, services::AnalyticType::ProductAnalytics);
}

namespace {
// Looks at the states as well as the points, because a step may cost 0: a research can be open
// with nothing spent.
bool HasSomethingToReset(const ResearchDataIsland& entry) {
    if (entry.LocalData.Spent() != 0) return true;
    for (const auto& state : entry.LocalData.reserches)
        if (state && (state->opened || state->level != 0)) return true;
    return false;
}

// Gives every spent point back: 10 obtained and 3 left becomes 10 left. The states are overwritten
// in place, because m_Descriptions holds the same objects; replacing them would leave the
// descriptions on old progress.
void ResetEntry(ResearchDataIsland& entry) {
    entry.LocalData.points_amount = entry.LocalData.obtained_points;
    for (const auto& state : entry.LocalData.reserches)
        if (state) *state = SingleResearchData{state->id, 0, false};
}
}  // namespace

// Resets one island for hard currency. Payment is the last step that can fail, so a refused
// payment leaves the researches as they were.
bool ResearchController::ResetResearches(Island island) {
    ResearchDataIsland* entry = m_Data ? m_Data->GetIsland(island) : nullptr;
    if (!entry) {
        DebugExtension::LogError(*this, "ResetResearches islandData is null [island " + ToString(island) + "]");
        return false;
    }
    // Nothing is charged for a reset that would change nothing.
    if (!HasSomethingToReset(*entry)) return false;
    auto* hard = m_HardCurrencyController.Get();
    if (!hard || !hard->TryBuy(BigIntegerWrapper(Config().ResetPrice()), "BuyingStore", "nothing")) return false;
    ResetEntry(*entry);
    ResearchesChanged();
    OnPointsAmountChanged.Invoke(island);
    Refresh();
    RequestSave();
    return true;
}

bool ResearchController::ResetResearches() {
    if (!m_Data || m_Data->researchDataIslands.empty()) return false;
    bool any = false;
    // One island with progress is enough. The price is then a single flat sum, however many
    // islands have something to reset.
    for (const auto& entry : m_Data->researchDataIslands) any = any || HasSomethingToReset(entry);
    if (!any) return false;
    auto* hard = m_HardCurrencyController.Get();
    if (!hard || !hard->TryBuy(Config().Reset_priceAll(), "BuyingStore", "nothing")) return false;
    for (auto& entry : m_Data->researchDataIslands) {
        ResetEntry(entry);
        for (std::size_t i = 0; i < entry.LocalData.reserches.size(); ++i) OnPointsAmountChanged.Invoke(entry.island);
    }
    ResearchesChanged();
    Refresh();
    RequestSave();
    return true;
}

int ResearchController::AllPointsToReset() const {
    int total = 0;
    if (m_Data)
        for (const auto& entry : m_Data->researchDataIslands) total += entry.LocalData.Spent();
    return total;
}

int ResearchController::GetCountOpenResearches() const {
    // Tells a lab that was never loaded, which is logged, from one that is loaded but has nothing
    // open; both answer 0.
    if (!m_Loaded) {
        DebugExtension::LogError(*this, "m_Descriptions == null");
        return 0;
    }
    int count = 0;
    for (const auto& desc : m_Descriptions) count += desc.data->opened ? 1 : 0;
    return count;
}

// Pushes the current state to the screens without opening the window.
void ResearchController::Refresh() {
    if (auto* screens = m_Screens.Get()) screens->SetDescriptions(Descriptions());
}

void ResearchController::OpenWindow() {
    auto* screens = m_Screens.Get();
    if (!screens) return;
    // The trees are filled before the window appears, so it does not show earlier progress.
    screens->SetDescriptions(Descriptions());
    screens->ShowResearchWindow();
}

void ResearchController::ShowResetResearchWindow() {
    if (!m_Data) return;
    if (auto* screens = m_Screens.Get()) screens->ShowResetWindow(AllPointsToReset(), m_Data->researchDataIslands);
}

// Hands out copies, so the screens do not work on the controller's own list.
std::vector<ResearchDescription> ResearchController::Descriptions() const {
    std::vector<ResearchDescription> all;
    all.reserve(m_Descriptions.size());
    for (const auto& desc : m_Descriptions) all.push_back(desc.Copy());
    return all;
}

std::optional<ResearchDescription> ResearchController::GetDescription(int research_id) const {
    const Description* desc = Find(research_id);
    return desc ? std::optional<ResearchDescription>(desc->Copy()) : std::nullopt;
}

// ---------------------------------------------------------------- bonuses

float ResearchController::GetTotalBonus(ResearchType type) const {
    // Adds percentages over the trees of all islands, whichever islands a research improves: two
    // open researches at 5 and 10 give 15.
    float total = 0;
    for (const auto& desc : m_Descriptions)
        if (desc.config->type == type) total += ValueOf(desc);
    return total;
}

// Counts by the islands a research improves, not by the tree it stands in: one bought on Island1
// can help another island.
float ResearchController::GetTotalBonus(ResearchType type, Island island) const {
    float total = 0;
    for (const auto& desc : m_Descriptions) {
        if (desc.config->type != type) continue;
        const float value = ValueOf(desc);
        for (Island improved : desc.config->islandImproved)
            if (improved == island) total += value;
    }
    return total;
}

// The income factor of one mine: 10 percent from its own researches and 5 from those for all mines
// give (10 + 100 + 5) / 100 = 1.15. The two are added, not multiplied.
float ResearchController::GetLocationProductionBonus(const LocationKey& key) const {
    static constexpr ResearchType kByLocation[] = {ResearchType::FirstMineIncomeIncrease, ResearchType::SecondMineIncomeIncrease,
                                                   ResearchType::ThirdMineIncomeIncrease, ResearchType::FourthMineIncomeIncrease,
                                                   ResearchType::FifthMineIncomeIncrease};
    // The unsigned cast turns a negative location into a huge index, so one test catches both
    // ends; a location outside the table gets the neutral factor 1.
    const auto index = static_cast<std::uint32_t>(key.location);
    if (index >= std::size(kByLocation)) return 1;
    // The income asks for this every second: both sums are taken in one walk of the lab, each
    // adding its values in the same order as a walk of its own would.
    const ResearchType own = kByLocation[index];
    float location = 0, all = 0;
    for (const auto& desc : m_Descriptions) {
        const ResearchType type = desc.config->type;
        if (type == own) {
            const float value = ValueOf(desc);
            for (Island improved : desc.config->islandImproved)
                if (improved == key.island) location += value;
        } else if (type == ResearchType::AllMinesIncomeIncrease) {
            // Researches for all mines count on every island; their islandImproved list is not
            // consulted here.
            all += ValueOf(desc);
        }
    }
    return (location + 100 + all) / 100;
}

float ResearchController::GetManagerHirePriceBonus(ProductionGroup group) const {
    // Other groups must stop here, since the arithmetic below would turn them into some unrelated
    // research type.
    if (group != ProductionGroup::Mine && group != ProductionGroup::Lift && group != ProductionGroup::Trade)
        throw std::out_of_range("ResearchController >>> no hire price research for group " + std::to_string(static_cast<int>(group)));
    // The type is computed from the group's number: group 1 leads to type 3 * 1 + 2 = 5.
    // Renumbering either enum would silently pick another research. A total of 20 percent gives
    // the factor 0.8.
    return 1 - GetTotalBonus(static_cast<ResearchType>(3 * static_cast<int>(group) + 2)) / 100;
}

// A decrease is taken off 1: a total of 25 gives 0.75 of the time.
float ResearchController::GetBarrierTimeBonus() const { return 1 - GetTotalBonus(ResearchType::RockBarrierTimeDecrease) / 100; }
float ResearchController::GetBarrierPriceBonus() const { return 1 - GetTotalBonus(ResearchType::RockBarrierCostDecrease) / 100; }

float ResearchController::GetPrestiguePriceIsland(Island island) const {
    return 1 - (GetTotalBonus(ResearchType::GetPrestigueCostDecrease, island) + GetTotalBonus(ResearchType::GetPrestigueCostDecrease)) / 100;
}

// An increase is added to 1: a total of 50 gives 1.5, and with no research open the factor is 1.
float ResearchController::GetAdBoostIncomeBonus() const { return 1 + GetTotalBonus(ResearchType::AdBoostIncomeIncrease) / 100; }
float ResearchController::GetAdBoostTimeBonus() const { return 1 + GetTotalBonus(ResearchType::AdBoostTimeIncrease) / 100; }
float ResearchController::GetPassiveIncomeBonus() const { return 1 + GetTotalBonus(ResearchType::PassiveIncomeIncrease) / 100; }
float ResearchController::GetMaxTimeAdBoostBonus() const { return 1 + GetTotalBonus(ResearchType::MaxTimeAdBoost) / 100; }

// Keeps one sum for each pair of kind and group and reuses it while m_Revision stays the same. A
// change to the researches that leaves the revision alone would go unnoticed here.
float ResearchController::GetBoostInteract(TypeBoostInteract type, ProductionGroup group) const {
    const auto kind = static_cast<std::size_t>(type);
    const auto line = static_cast<std::size_t>(group);
    // A value outside the enums is summed each time: nothing is kept for it.
    if (kind >= m_BoostKinds || line >= m_BoostGroups) return SumBoostInteract(type, group);
    // The pairs lie in one flat array, a row per kind: with 4 groups, kind 2 and group 1 land in
    // slot 2 * 4 + 1 = 9.
    const std::size_t slot = kind * m_BoostGroups + line;
    if (m_BoostRevisions[slot] != m_Revision) {
        m_BoostSums[slot] = SumBoostInteract(type, group);
        m_BoostRevisions[slot] = m_Revision;
    }
    return m_BoostSums[slot];
}

// Gives a plain fraction, not a factor around 1 like the bonuses above: 20 percent is 0.2, and no
// matching research is 0.
float ResearchController::SumBoostInteract(TypeBoostInteract type, ProductionGroup group) const {
    float total = 0;
    for (const auto& desc : m_Descriptions) {
        if (desc.config->m_TypesBoostInteract != type) continue;
        for (ProductionGroup worker : desc.config->m_WorkerTypes)
            if (worker == group) {
                total += ValueOf(desc);
                // Stops at the first match, so a group listed twice in one research still counts
                // once.
                break;
            }
    }
    return total / 100;
}
