/*
 * Offers expeditions, runs the chosen one on a timer and pays its rewards. The saved record m_Data
 * carries the state: without a timer its entries are offers, with a timer its single entry is the
 * running or finished expedition. PrepareOffers draws the offers, ListenStartExpedition keeps one
 * and sets the timer, Update announces the end, and ListenClickContinue empties the record and
 * pays. Draws read bigExpeditionConfig without a null check, so EnsureConfig has to run before
 * them.
 */
#include "progression/Expeditions/ExpeditionController.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/RandomSource.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"
#include "production/Views/ViewAssets.h"
#include "progression/Expeditions/IExpeditionScreens.h"
#include "world/Rewards/RewardMaster.h"

namespace {
// Paired by index with kTutorialAmountRewards: one Boost 38 and ten MoneyHard. Both lists must
// keep the same length, because the loop over the rewards indexes the amounts.
const std::vector<RewardRef> kTutorialRewardRefs{{::RewardType::Boost, 38}, {::RewardType::MoneyHard, 10}};
const std::vector<int> kTutorialAmountRewards{1, 10};
// Guards the reward draw against tables that let a step repeat without end.
constexpr int kMaxDrawSteps = 10000;
}  // namespace

// ---------------------------------------------------------------- start-up and saves

MasterFSM::OperationStatus ExpeditionController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ExpeditionController::Initing() {
    Init();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ExpeditionController::PostInit() {
    // The side column is built and cleared by the HUD during start-up, so an expedition that
    // ended while the game was closed is announced once everything has started.
    if (IsFinished()) ShowNotify();
    // The callback captures this, so the subscription must not outlive the controller.
    if (auto* screens = m_Screens.Get())
        m_NotifyClicked = screens->OnNotifyClicked().Subscribe([this](const std::string& type) { ListenNotifyClicked(type); });
    return MasterFSM::kDone;
}

void ExpeditionController::Preload() {
    SetInstance(this);
    EnsureConfig();
}

// Called from both Preload and Load, so either may come first; once a config is set, later calls
// do nothing. The empty fallback keeps the pointer usable: its lists have no entries, so rarity
// draws find nothing and no offers appear.
void ExpeditionController::EnsureConfig() {
    if (bigExpeditionConfig) return;
    bigExpeditionConfig = ViewAssets::Load<::BigExpeditionConfig>(::BigExpeditionConfig::DefaultPath);
    // The loader has named the file and the entry at fault; the game goes on without offers.
    if (!bigExpeditionConfig) bigExpeditionConfig = std::make_shared<::BigExpeditionConfig>();
}

// When the provider or the constants are missing, m_IsExpeditionCasesEnabled keeps the value it
// had.
void ExpeditionController::Init() {
    m_EndAnnounced = false;
    if (auto* provider = m_ConfigsProvider.Get()) {
        auto constants = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>();
        if (constants.Success) m_IsExpeditionCasesEnabled = constants.Value->GetValue("IsExpeditionCasesEnabled", false);
    }
}

// Takes over the saved record, with three outcomes: a missing or foreign record gives an empty
// one, an older record is rebuilt, and a current one is adopted as it is. Clearing m_EndAnnounced
// lets an expedition that ended in the loaded record be announced.
void ExpeditionController::Load(std::unique_ptr<::Data> data) {
    EnsureConfig();
    m_EndAnnounced = false;
    // The cast gives null both for no data and for a record of another type; only the second is
    // logged.
    auto* record = dynamic_cast<GeneralExpeditionData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (!record) {
        m_Data = std::make_unique<GeneralExpeditionData>();
    } else if (!record->CurrentExpeditions().empty() && record->CurrentExpeditions().front().amountReward) {
        engine::Debug::LogError("_Зашел сюда");
        // Entries with amountReward set mark an older record. It still belongs to data here, so
        // the reference stays valid during the rebuild and the old record is freed on return.
        CreateNewData(*record);
    } else {
        // Ownership leaves data before m_Data takes the same object through the cast pointer;
        // otherwise both would delete it.
        data.release();
        m_Data.reset(record);
    }
    // A running expedition keeps exactly its one entry; anything else is not startable.
    if (m_Data->Timer() && m_Data->CurrentExpeditions().size() != 1) {
        // A timer without an entry would block the player: IsFinished would stay false, while
        // PrepareOffers returns as long as a timer exists. This also catches a rebuilt record
        // whose only entry could not be drawn again.
        DebugExtension::LogError(*this, "a running expedition with " + std::to_string(m_Data->CurrentExpeditions().size()) +
                                            " entries: the record is cleared");
        m_Data->ClearExpeditionData();
    }
    m_Loaded = true;
}

void ExpeditionController::CreateNewData(const GeneralExpeditionData& old) {
    // Older records kept rewards this game no longer reads: the same rarities, new rewards.
    auto fresh = std::make_unique<GeneralExpeditionData>();
    // The remaining time is carried over and not computed anew from the new rewards. An overdue
    // timer reads below zero and is restarted at 0.
    if (old.Timer()) {
        const float left = std::max(old.Timer()->TimeLeft(), 0.0f);
        engine::Debug::LogError("_Timer!=Null - " + std::to_string(left));
        fresh->Timer() = RefTimer(left);
    }
    // An entry whose rarity cannot be drawn is dropped, so the new record may hold fewer entries
    // than the old one.
    for (const auto& entry : old.CurrentExpeditions()) AddToDataNewExpeditionByRarity(entry.rarityObject, *fresh);
    m_Data = std::move(fresh);
}

// ---------------------------------------------------------------- state

const std::vector<ExpeditionRewards>& ExpeditionController::Rewards() const {
    // The switch decides only which rarities can be drawn and with what weight; their settings
    // come from expeditionRewards either way.
    return m_IsExpeditionCasesEnabled ? bigExpeditionConfig->expeditionRewards : bigExpeditionConfig->m_ExpeditionRewardsNoChest;
}

const ExpeditionRewards* ExpeditionController::ExpeditionRewardConfig(RarityObject rarity) const {
    return bigExpeditionConfig->GetConfigByType(rarity);
}

// False once the time is up, even though the rewards still wait; that stage is IsFinished.
bool ExpeditionController::HasExpedition() const { return m_Data->Timer() && !m_Data->Timer()->IsCompleted(); }

bool ExpeditionController::IsFinished() const {
    return m_Data->Timer() && m_Data->Timer()->IsCompleted() && !m_Data->CurrentExpeditions().empty();
}

// Runs its body once per expedition, because ShowNotify sets m_EndAnnounced. Without that flag,
// every update until the player collects would notify again.
void ExpeditionController::Update() {
    // The end is announced while the game runs, whether or not the window is open.
    if (!m_EndAnnounced && IsFinished()) {
        ShowNotify();
        OnDataChanged.Invoke();
    }
}

void ExpeditionController::ShowWindow() {
    if (auto* screens = m_Screens.Get()) screens->ShowWindow();
    else DebugExtension::LogError(*this, "no expedition window in the scene");
}

void ExpeditionController::ShowNotify() {
    // Set even when there is no screen to show the notice, so Update does not retry on each call.
    m_EndAnnounced = true;
    if (auto* screens = m_Screens.Get()) screens->ShowNotify(m_SpecialNotifyType, expedition_icon);
}

void ExpeditionController::ListenNotifyClicked(const std::string& type) {
    if (type == m_SpecialNotifyType) ShowWindow();
}

// Leaves the record alone while a timer exists, including a finished expedition not yet collected.
// A set of the right size and kind is kept, so calling this repeatedly does not reroll the offers.
void ExpeditionController::PrepareOffers(bool tutorialMode) {
    if (m_Data->Timer()) return;
    const std::size_t wanted = tutorialMode ? 1 : m_OffersCount;
    auto& list = m_Data->CurrentExpeditions();
    // Rarity None marks the tutorial offer. Size alone would not tell it from a normal set if
    // m_OffersCount were 1.
    const bool tutorialHeld = !list.empty() && list.front().rarityObject == RarityObject::None;
    if (list.size() == wanted && tutorialHeld == tutorialMode) return;
    list.clear();
    if (tutorialMode) {
        GenerateTutorialExpedition();
    } else {
        for (int i = 0; i < m_OffersCount; ++i)
            if (!GenerateNewRandomExpedition()) {
                // Half a set of offers would not match the cards: none at all until the tables are mended.
                list.clear();
                break;
            }
    }
    // Also sent when the draw failed and the list is empty; the next call then sees the wrong size
    // and tries again.
    OnDataChanged.Invoke();
}

// Turns the offer at that index into the running expedition. A bad index or an existing timer is
// refused with the record untouched.
bool ExpeditionController::ListenStartExpedition(int idExpedition) {
    auto& list = m_Data->CurrentExpeditions();
    if (m_Data->Timer() || idExpedition < 0 || idExpedition >= static_cast<int>(list.size())) {
        DebugExtension::LogError(*this, "no offer " + std::to_string(idExpedition) + " to start");
        return false;
    }
    // A copy, because clearing the record below would leave a reference into its list dangling.
    ExpeditionData chosen = list[static_cast<std::size_t>(idExpedition)];
    const float duration = GetTimeExpedition(chosen);
    m_Data->ClearExpeditionData();
    m_Data->AddCurrentExpeditions(std::move(chosen));
    // Set after the clear, so the record ends with exactly one entry and its timer, as Load
    // expects. DEBUG_DEVIDER scales the wait down; a value of 1 would leave it whole.
    m_Data->Timer() = RefTimer(duration / DEBUG_DEVIDER);
    m_EndAnnounced = false;
    OnDataChanged.Invoke();
    return true;
}

// Pays a finished expedition and returns true; in every other case it returns false and the
// rewards stay in the record.
bool ExpeditionController::ListenClickContinue() {
    if (!IsFinished()) return false;
    auto* master = m_RewardMaster.Get();
    if (!master) {
        // Kept for a later try rather than paid into nothing.
        DebugExtension::LogError(*this, "no reward master in the scene: the expedition's rewards wait");
        return false;
    }
    // The record is emptied before anything is granted, so no save can hold rewards already paid.
    ExpeditionData finished = m_Data->CurrentExpeditions().front();
    // The rewards are paid from the copy taken above, since the record no longer holds them after
    // this.
    m_Data->ClearExpeditionData();
    m_EndAnnounced = false;
    for (const auto& reward : finished.rewardExpeditionData) master->AddReward(reward.RewardRef, reward.Amount, false);
    if (auto* screens = m_Screens.Get()) screens->HideNotify(m_SpecialNotifyType);
    OnDataChanged.Invoke();
    return true;
}

// ---------------------------------------------------------------- generation

std::optional<RarityObject> ExpeditionController::GetRandomExpeditionRarity() const {
    // Draws by cumulative weight. With weights 45, 25 and 10 the total is 80; a roll of 50 becomes
    // 5 after the first entry and -20 after the second, so the second is taken. Both loops must
    // skip None alike, or the total would not match the weights subtracted.
    const auto& list = Rewards();
    int total = 0;
    for (const auto& entry : list)
        if (entry.rewardType != RarityObject::None) total += entry.weight;
    int r = RandomSource::Shared().Range(0, total);
    for (const auto& entry : list) {
        if (entry.rewardType == RarityObject::None) continue;
        r -= entry.weight;
        if (r < 0) return entry.rewardType;
    }
    // Reached when there is nothing to draw, as with an empty list or weights that are all zero.
    engine::Debug::LogError("не найдена по весу нужная экспедиция");
    return std::nullopt;
}

std::optional<int> ExpeditionController::GenerateIDReward(::RewardType type, const ExpeditionRewards& entry) const {
    const LiminValueExpedition* limit = entry.Limit(type);
    // Hard currency has no table to choose an id from; its amount is rolled later in
    // GetAmountRewards.
    if (type == ::RewardType::MoneyHard) return 0;
    const auto* configs = bigExpeditionConfig->GetRewardByRewardType(type);
    if (!limit || !configs) return std::nullopt;
    std::vector<const RewardWeightConfig*> ordered;
    for (const auto& config : *configs) ordered.push_back(&config);
    // The narrowing below needs ascending weights: when one reward is too light, all before it are
    // too light as well. Sorting pointers leaves the config's own order untouched.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->weight < b->weight; });
    // With no reward inside the limits the loop below could never succeed. Once one exists, the
    // range between min and max always contains it and never becomes empty.
    if (std::none_of(ordered.begin(), ordered.end(), [&](const auto* c) { return c->weight >= limit->LimitFrom && c->weight <= limit->LimitTo; }))
        return std::nullopt;
    // Narrows the range around the rewards whose worth lies within the limits.
    int min = 0, max = static_cast<int>(ordered.size());
    // With weights 100, 300, 600, 1200 and limits 200..700, index 3 lowers max to 3, index 0
    // leaves min at 0, and index 1 returns the reward of weight 300. Since min moves to the
    // rejected index and not past it, the same index can come up again, hence the cap on steps.
    for (int step = 0; step < kMaxDrawSteps; ++step) {
        const int index = RandomSource::Shared().Range(min, max);
        const RewardWeightConfig& config = *ordered[static_cast<std::size_t>(index)];
        if (config.weight < limit->LimitFrom) min = index;
        else if (config.weight > limit->LimitTo) max = index;
        else return config.rewardRef.ID();
    }
    return std::nullopt;
}

// Draws exactly amountRewards rewards or none: one slot that cannot be filled discards the whole
// set. An amount of 0 gives an empty list, which is a success.
std::optional<std::vector<RewardRef>> ExpeditionController::GenerateRewards(const ExpeditionRewards& entry) const {
    std::vector<RewardRef> results;
    const auto& limits = entry.limitValueExpeditions;
    for (int n = 0; n < entry.amountRewards; ++n) {
        bool placed = false;
        for (int step = 0; step < kMaxDrawSteps && !placed; ++step) {
            if (limits.empty()) break;
            // Picks a limit entry, not a type, so two Boost entries among three make a booster
            // twice as likely as the remaining one.
            const auto& limit = limits[static_cast<std::size_t>(RandomSource::Shared().Range(0, static_cast<int>(limits.size())))];
            const ::RewardType type = limit.rewardType;
            // Boosters may repeat; every other reward type comes at most once.
            if (type != ::RewardType::Boost &&
                std::any_of(results.begin(), results.end(), [type](const RewardRef& r) { return r.Type() == type; }))
                continue;
            auto id = GenerateIDReward(type, entry);
            // Another try with this type would find the same tables and limits, so the slot is
            // given up at once.
            if (!id) break;
            results.emplace_back(type, *id);
            placed = true;
        }
        if (!placed) {
            DebugExtension::LogError(*this, "the rewards of a " + ToString(entry.rewardType) + " expedition cannot be drawn from its limits");
            return std::nullopt;
        }
    }
    return results;
}

// Returns one amount for each reward, in the same order. Only hard currency is rolled; every other
// reward counts once.
std::vector<int> ExpeditionController::GetAmountRewards(const ExpeditionRewards& entry, const std::vector<RewardRef>& rewards) const {
    std::vector<int> amounts;
    for (const auto& reward : rewards) {
        const LiminValueExpedition* limit = reward.Type() == ::RewardType::MoneyHard ? entry.Limit(::RewardType::MoneyHard) : nullptr;
        // Range also picks vector indices with the size as its upper end, so that end is left out:
        // limits 5 to 15 give 5 to 14.
        amounts.push_back(limit ? RandomSource::Shared().Range(limit->LimitFrom, limit->LimitTo) : 1);
    }
    return amounts;
}

// Adds each reward's worth in seconds to the base time. A base of 600 with a Boost of weight 600
// and 10 hard currency at 60 each gives 600 + 600 + 600 = 1800. Weights from the tables are added
// once whatever the amount, a missing amount counts as 1, and a reward not in the tables adds
// nothing.
float ExpeditionController::TimeExpedition(float base, const std::vector<RewardRef>& rewards, const std::vector<int>& amounts) const {
    float time = base;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int amount = i < amounts.size() ? amounts[i] : 1;
        if (rewards[i].Type() == ::RewardType::MoneyHard) {
            time += static_cast<float>(amount * bigExpeditionConfig->weightHardmoney);
        } else if (const RewardWeightConfig* config = bigExpeditionConfig->GetRewardConfig(rewards[i])) {
            time += static_cast<float>(config->weight);
        }
    }
    return time;
}

float ExpeditionController::GetTimeExpeditionFromData(RarityObject rarity, const std::vector<RewardRef>& rewards,
                                                      const std::vector<int>& amounts) const {
    // The tutorial has a fixed length, whatever its rewards are worth.
    if (rarity == RarityObject::None) return m_TutorialExpeditionTime;
    const ExpeditionRewards* entry = bigExpeditionConfig->GetConfigByType(rarity);
    return TimeExpedition(entry ? entry->time : 0.0f, rewards, amounts);
}

// Splits a saved entry into the parallel lists the formula takes. The duration follows the current
// config, so an offer loaded from a save uses today's weights.
float ExpeditionController::GetTimeExpedition(const ExpeditionData& expedition) const {
    std::vector<RewardRef> rewards;
    std::vector<int> amounts;
    for (const auto& reward : expedition.rewardExpeditionData) {
        rewards.push_back(reward.RewardRef);
        amounts.push_back(reward.Amount);
    }
    return GetTimeExpeditionFromData(expedition.rarityObject, rewards, amounts);
}

// Draws a complete expedition without touching the saved record; adding it is left to the caller.
// The details in generated are optional and are written only on success.
std::optional<ExpeditionData> ExpeditionController::DrawExpedition(RarityObject rarity, GeneratedExpeditionObject* generated) const {
    const ExpeditionRewards* entry = bigExpeditionConfig->GetConfigByType(rarity);
    if (!entry) {
        DebugExtension::LogError(*this, "no settings for " + ToString(rarity) + " expeditions");
        return std::nullopt;
    }
    auto rewards = GenerateRewards(*entry);
    if (!rewards) return std::nullopt;
    std::vector<int> amounts = GetAmountRewards(*entry, *rewards);
    ExpeditionData data;
    data.rarityObject = rarity;
    for (std::size_t i = 0; i < rewards->size(); ++i) data.rewardExpeditionData.push_back({(*rewards)[i], amounts[i]});
    if (generated) *generated = {*rewards, entry, TimeExpedition(entry->time, *rewards, amounts), amounts};
    return data;
}

// The record gains an entry only after both the rarity and its rewards have been drawn, so a
// failure leaves it as it was.
std::optional<GeneratedExpeditionObject> ExpeditionController::GenerateNewRandomExpedition() {
    auto rarity = GetRandomExpeditionRarity();
    if (!rarity) return std::nullopt;
    GeneratedExpeditionObject generated;
    auto data = DrawExpedition(*rarity, &generated);
    if (!data) return std::nullopt;
    m_Data->AddCurrentExpeditions(std::move(*data));
    return generated;
}

GeneratedExpeditionObject ExpeditionController::GenerateTutorialExpedition() {
    ExpeditionData data;
    data.rarityObject = RarityObject::None;
    for (std::size_t i = 0; i < kTutorialRewardRefs.size(); ++i) data.rewardExpeditionData.push_back({kTutorialRewardRefs[i], kTutorialAmountRewards[i]});
    m_Data->AddCurrentExpeditions(std::move(data));
    // The settings may be null here, as the asset need not list None; rewards, amounts and time do
    // not depend on them.
    return {kTutorialRewardRefs, bigExpeditionConfig->GetConfigByType(RarityObject::None), m_TutorialExpeditionTime, kTutorialAmountRewards};
}

// Takes the record as a parameter because CreateNewData fills one that is not yet m_Data. A failed
// draw adds nothing.
void ExpeditionController::AddToDataNewExpeditionByRarity(RarityObject rarity, GeneralExpeditionData& data) {
    if (auto drawn = DrawExpedition(rarity, nullptr)) data.AddCurrentExpeditions(std::move(*drawn));
}

// The result has one name per reward in the same order; a reward missing from the tables gets an
// empty name, so the positions still line up.
std::vector<std::string> ExpeditionController::GetSpriteById(const std::vector<RewardRef>& rewards) const {
    std::vector<std::string> sprites;
    for (const auto& reward : rewards) {
        if (reward.Type() == ::RewardType::MoneyHard) {
            sprites.push_back(bigExpeditionConfig->hardCurencyIcon);
            continue;
        }
        const RewardWeightConfig* config = bigExpeditionConfig->GetRewardConfig(reward);
        sprites.push_back(config ? config->icon : std::string());
    }
    return sprites;
}

// ---------------------------------------------------------------- notifications

PushText ExpeditionController::GetPushByRare(RarityObject rarity) {
    // Each case that does not set a key returns, so the key is never null when the text is built.
    // Rare, for example, leads to Push_ExpeditionComplete_Rare_Title and
    // Push_ExpeditionComplete_Rare_Description.
    const char* key = nullptr;
    switch (rarity) {
        case RarityObject::Legendary: key = "Legendary"; break;
        case RarityObject::Zedo: key = "Zedo"; break;
        case RarityObject::Rare: key = "Rare"; break;
        case RarityObject::Common: key = "Common"; break;
        case RarityObject::None: return {};
        default:
            engine::Debug::LogError("Пуш Не найден по редкости");
            return {};
    }
    const std::string stem = std::string("Push_ExpeditionComplete_") + key;
    return {Utility::Localization::Localize(stem + "_Title"), Utility::Localization::Localize(stem + "_Description")};
}

std::optional<std::vector<PushInfo>> ExpeditionController::GetPushes() {
    // Checked first, so a call made before Load does not read the record.
    if (!m_Loaded) return std::nullopt;
    auto* notifications = m_NotificationSwitch.Get();
    if (!notifications || !notifications->NeedSendNotification()) return std::nullopt;
    // Offers have no timer and so give no push; only a single started expedition does.
    if (!m_Data->Timer() || m_Data->CurrentExpeditions().size() != 1) return std::nullopt;
    const PushText text = GetPushByRare(m_Data->CurrentExpeditions().front().rarityObject);
    // The push is due when the timer ends, counted from the device clock. An expedition already
    // over is clamped to zero and due now, not in the past.
    return std::vector<PushInfo>{{DeviceClock::Now() + SecondsToSpan(std::max(m_Data->Timer()->TimeLeft(), 0.0f)), text.title, text.text}};
}
