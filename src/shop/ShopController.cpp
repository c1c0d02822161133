/*
 * Keeps the shop's saved state and decides from it which packs are on sale, what a purchase
 * brings, which offer the HUD advertises and which chests the player holds. Load has to come
 * before Init, because Init settles expired and due packs in data, passes data to
 * ShopOfferController and then chooses the best offer. During play, added mines, removed blocks
 * and location changes put packs on sale. Purchases and chest changes write to data first, then
 * ask for a save and notify listeners.
 */
#include "shop/ShopController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/DebugExtension.h"
#include "core/Timer/DateTime.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Log.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "platform/engine/Engine.h"
#include "progression/Cards/CardsController.h"
#include "shop/CheastConfigs.h"
#include "shop/Offers/ShopOfferController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "ui/Hud/IButtonSlider.h"
#include "core/TextLocalizer.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Hud/IShopWindow.h"
#include "world/Blockers/BlockController.h"
#include "world/Locations/LocationsController.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/RewardMaster.h"

namespace {

constexpr LocationKey kTargetLocation{Island::Island1, Location::Location1};

bool Between1And29(int peeks) { return peeks >= 1 && peeks <= 29; }

// Seconds since the timer's end; negative while it runs.
double SecondsSinceEnd(const RefTimer& timer) { return SpanToSeconds(DeviceClock::Now() - timer.EndTime()); }

}  // namespace

void ShopController::Load(std::unique_ptr<::Data> record) {
    // A null record silently gives the defaults; a record of another type gives them too, but with
    // an error. The contents are copied, so the record may be released on return.
    auto* shop = dynamic_cast<ShopData*>(record.get());
    if (record && !shop) DebugExtension::LogError(*this, std::string("unexpected record ") + record->RecordTypeName() + ", defaults used");
    if (shop) data = *shop;
    else data = ShopData();
}

MasterFSM::OperationStatus ShopController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ShopController::Initing() {
    Init();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ShopController::PostInit() {
    // Second half of the offer controller's start: Init has called its Initialization before.
    if (ShopOfferController* offers = ShopOfferController::Instance()) offers->PostInitialization();
    return MasterFSM::kDone;
}

const OfferBigConfig& ShopController::Offers() {
    // Loaded on first use and then kept. m_BestOffer points into it, so replacing the config would
    // leave that pointer dangling.
    if (!offers_config) offers_config = OfferBigConfig::LoadBuiltIn();
    return *offers_config;
}

void ShopController::Init() {
    // Cleared first, so that a failed lookup leaves null and not the config of an earlier run.
    // With null, CasesEnabled is false and ValidateMine falls back to DefaultMinShafts.
    m_ConstantsConfig.reset();
    if (auto* provider = m_Configs.Get()) {
        auto result = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>();
        if (result.Success) m_ConstantsConfig = result.Value;
    }
    if (!m_ConstantsConfig) engine::Debug::LogError("ShopController >>> constants config is null");
    // Comes before Initialization, so the offer controller receives packs whose expired sales are
    // already settled.
    ValidateDataOnInit();
    if (ShopOfferController* offers = ShopOfferController::Instance()) offers->Initialization(data);
    // ValidateDataOnInit has chosen once already; this pass chooses again from the packs as they
    // stand after Initialization.
    TryCheckBestOffer();
    EnsureCheasts();
    RunChestGate();
    // A chest notification left from the last run: only the common chest brings it back.
    if (GetCheastData(0) > 0) ValidateChestNotification();
}

bool ShopController::CasesEnabled() const { return m_ConstantsConfig && m_ConstantsConfig->GetValue<bool>("IsCasesEnabled", false); }

void ShopController::SetChestsEnabled(bool enabled) {
    // Listeners hear of real changes only, although the tutorial block may lead to the same
    // verdict several times.
    if (enabled == m_ChestsEnabled) return;
    m_ChestsEnabled = enabled;
    m_OnChestsEnabledChanged.Invoke();
}

void ShopController::RunChestGate() {
    // The old subscriptions go before the block is searched again, so a repeated Init does not
    // react to a former block.
    m_ChestBlockInit = {};
    m_ChestBlockComplete = {};
    m_ChestBlock = {};
    // Should several blocks carry the name, the last one found is used.
    for (Tutorial::TutorialBlock* block : engine::Engine::Get().FindObjectsOfType<Tutorial::TutorialBlock>(true))
        if (block->GetBlockName() == m_TutorialBlockChest) m_ChestBlock = block;
    if (!m_ChestBlock) {
        // A lesson left out of the content must not take the chests from the players.
        engine::Debug::LogError("ShopController >> no tutorial block " + m_TutorialBlockChest + ": the chests are on sale as IsCasesEnabled says");
        SetChestsEnabled(CasesEnabled());
        return;
    }
    // Every initialisation of the block is a verdict (the first, and again after the tutorial
    // is skipped or restarted from the developer panel); until the first, the chests wait.
    engine::Ref<ShopController> self(this);
    // Both callbacks hold an engine::Ref and test it, so an event that comes after the
    // controller's end does nothing.
    m_ChestBlockInit = m_ChestBlock->OnInit.Subscribe([self] {
        if (self) self->ValidateChestGate();
    });
    // The event itself says that the lesson is done, so the block's state is not read; the config
    // switch still decides.
    m_ChestBlockComplete = m_ChestBlock->OnComplete.Subscribe([self](Tutorial::TutorialBlock*) {
        if (self) self->SetChestsEnabled(self->CasesEnabled());
    });
    // A block initialised before the subscription has already raised OnInit, so its state is
    // judged here. Otherwise the chests stay closed until the event comes.
    if (m_ChestBlock->IsInit()) ValidateChestGate();
    else SetChestsEnabled(false);
}

void ShopController::ValidateChestGate() {
    Tutorial::TutorialBlock* block = m_ChestBlock.Get();
    // The chests open only if the block still exists, is completed and the config allows them; any
    // other state closes them again.
    SetChestsEnabled(block && block->GetBlockState() == Tutorial::BlockState::Completed && CasesEnabled());
}

// An exception ends in the log, so the start, purchase or event that asked for the best offer
// carries on.
void ShopController::TryCheckBestOffer() {
    try {
        CheckBestOffer();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ShopController >>> no best offer: ") + e.what());
    }
}

void ShopController::ValidateDataOnInit() {
    // Each check has its own try block: a fault in one kind of pack still lets the others be
    // settled.
    try {
        ValidateDelivery();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Ошибка в ValidateDelivery ") + e.what());
    }
    try {
        ValidateSuperOffer();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Ошибка в ValidateSuperOffer ") + e.what());
    }
    try {
        ValidateLocationOffer();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error в ValidateLocationOffer ") + e.what());
    }
    TryCheckBestOffer();
}

// The condition for starting the deliveries and for advertising any offer. A prestige of the
// target location passes at once; otherwise its open shafts must reach the configured number.
// Without a prestige service only the shafts count, and without a mines service as well the answer
// is false.
bool ShopController::ValidateMine() const {
    if (auto* prestige = m_Prestige.Get())
        if (prestige->FindPrestigeLevel(kTargetLocation).value_or(0) > 0) return true;
    const int needed = m_ConstantsConfig ? m_ConstantsConfig->GetValue<int>(MinShaftConstant, DefaultMinShafts) : DefaultMinShafts;
    auto* mines = m_Mines.Get();
    return mines && mines->GetCountOpenShaftInMine(kTargetLocation) >= needed;
}

// Turns the deliveries in a cycle: the first for three days, the second for three days, a pause of
// more than three days, then the first again. The step is taken when this check runs, not at the
// moment a timer ends, so a phase can last longer than its timer.
void ShopController::ValidateDelivery() {
    PackData* d1 = data.GetPack(ShopPackType::Delivery1);
    PackData* d2 = data.GetPack(ShopPackType::Delivery2);
    if (!d1 || !d2) return;
    if (!ValidateMine()) {
        // Before the mine condition holds there is nothing to rotate; ListenMineAdded starts the
        // first delivery when it does.
        m_MineAdded = {};
        if (auto* mines = m_Mines.Get()) m_MineAdded = mines->OnMineAdded().Subscribe([this](int) { ListenMineAdded(); });
        return;
    }
    // A set timer on the first delivery marks its phase, and the second is not looked at until
    // that timer is cleared.
    if (d1->enabled_time) {
        // With the timer over and 0 collections left the first delivery hands over to the second;
        // with 12 left it stays.
        if (d1->enabled_time->IsCompleted() && !Between1And29(d1->peeks_left)) {
            d1->enabled_time.reset();
            d1->enable = false;
            d2->enable = true;
            d2->enabled_time = RefTimer(ThreeDays);
        }
        // A bought delivery with collections left keeps them after its 30 days.
        return;
    }
    if (d2->enabled_time && d2->enabled_time->IsCompleted() && !Between1And29(d2->peeks_left)) {
        d2->enable = false;
        // The timer is kept through the pause because the pause is measured from its end. Two days
        // after the end the second delivery is merely off sale; four days after it the timer is
        // cleared and the first one returns.
        if (SecondsSinceEnd(*d2->enabled_time) > ThreeDays) {
            d2->enabled_time.reset();
            d1->enable = true;
            d1->enabled_time = RefTimer(ThreeDays);
        }
    }
}

void ShopController::ListenMineAdded() {
    if (!ValidateMine()) return;
    // Dropped once the condition holds, so further mines do not start the three days again.
    m_MineAdded = {};
    if (PackData* d1 = data.GetPack(ShopPackType::Delivery1)) {
        d1->enable = true;
        d1->enabled_time = RefTimer(ThreeDays);
    }
    // The offers start now: the HUD shows the best of them at once.
    TryCheckBestOffer();
}

// Arming puts nothing on sale yet: the seven days begin when a block starts to be removed. Calling
// it again replaces the earlier subscription.
void ShopController::ArmSuperOffer() {
    m_BlockRemoving = {};
    if (auto* blocks = BlockController::Instance())
        m_BlockRemoving = blocks->OnBlockStartRemoving.Subscribe([this] {
            // Looked up when the event comes, so no pointer into data is held in the meantime.
            if (PackData* s = data.GetPack(ShopPackType::SuperOffer1)) {
                s->enable = true;
                s->enabled_time = RefTimer(SevenDays);
            }
            TryCheckBestOffer();
        });
}

void ShopController::ValidateSuperOffer() {
    PackData* s = data.GetPack(ShopPackType::SuperOffer1);
    if (!s) return;
    // Without a timer the offer has not had a period yet, so it waits for its block.
    if (!s->enabled_time) return ArmSuperOffer();
    if (!s->enabled_time->IsCompleted()) return;
    // A period that ran out only ends the sale now; whether to arm the offer again is decided at a
    // later check, when enable is already false.
    if (s->enable) {
        s->enable = false;
        return;
    }
    if (!s->last_buy_date) return;
    const double sinceBuy = SpanToSeconds(DeviceClock::Now() - s->last_buy_date->Data());
    // Bought eight days ago and with its period over, the offer is armed again; six days after the
    // purchase it is not.
    if (sinceBuy > SevenDays && (s->buy_count >= 1 || SecondsSinceEnd(*s->enabled_time) > SevenDays)) ArmSuperOffer();
}

void ShopController::ValidateLocationOffer() {
    PackData* l2 = data.GetPack(ShopPackType::LocationOffer2);
    PackData* l3 = data.GetPack(ShopPackType::LocationOffer3);
    // Only enable is cleared. The timer stays as the mark that the offer has had its period, which
    // keeps it from being watched below.
    for (PackData* pack : {l2, l3})
        if (pack && pack->enable && pack->enabled_time && pack->enabled_time->IsCompleted()) pack->enable = false;
    // Watched only while the offer has neither a sale nor a timer. When that holds for neither
    // pack, no subscription is made.
    m_WatchLocation2 = l2 && !l2->enable && !l2->enabled_time;
    m_WatchLocation3 = l3 && !l3->enable && !l3->enabled_time;
    m_LocationChange = {};
    if (!m_WatchLocation2 && !m_WatchLocation3) return;
    if (auto* locations = LocationsController::Instance())
        m_LocationChange = locations->OnLocationChange().Subscribe([this](LocationKey key) { ListenLocationChange(key); });
}

void ShopController::ListenLocationChange(const LocationKey& key) {
    if (key.island != Island::Island1) return;
    PackData* l2 = data.GetPack(ShopPackType::LocationOffer2);
    PackData* l3 = data.GetPack(ShopPackType::LocationOffer3);
    ShopOfferController* offers = ShopOfferController::Instance();
    // The watch flags are set by ValidateLocationOffer and not cleared here, so the timer is
    // tested as well: a second visit to the location must not begin another two days.
    if (m_WatchLocation2 && key.location == Location::Location2 && l2 && !l2->enabled_time) {
        if (offers) offers->ShowSmartOffer(ShopPackType::LocationOffer2);
        l2->enable = true;
        l2->enabled_time = RefTimer(TwoDays);
        TryCheckBestOffer();
    }
    if (m_WatchLocation3 && key.location == Location::Location3 && l3 && !l3->enabled_time) {
        if (offers) offers->ShowSmartOffer(ShopPackType::LocationOffer3);
        l3->enable = true;
        l3->enabled_time = RefTimer(TwoDays);
        // Reaching the third location ends the second one's offer even if it has time left, so the
        // two are not on sale together from here.
        if (l2) l2->enable = false;
        TryCheckBestOffer();
    }
}

// The cast carries the number over, so ShopTabs and ShopTab must keep the same values in the same
// order.
void ShopController::ShowWindowAt(ShopTabs tab) { HudWindows::ShopAt(static_cast<ShopTab>(tab)); }

void ShopController::GrantRewards(const OfferConfig& config) {
    auto* master = RewardMaster::Instance();
    if (!master) {
        engine::Debug::LogError("ShopController >>> no reward master: the rewards of " + ToString(config.type) + " are not granted");
        return;
    }
    // Rewards go in one by one in the config's order. Chests among them may come back to this
    // class through AddReward.
    for (const RewardNode& node : config.rewards) master->AddReward(node.Reward(), node.Count(), true);
}

// Books a purchase: first the count, date and rewards, then which packs leave the sale, then the
// save, the listeners and the best offer. A type with no pack in the record is ignored without a
// grant.
void ShopController::ListenInappBought(ShopPackType type) {
    PackData* pack = data.GetPack(type);
    if (!pack) return;
    // Looked up before the pack is changed, so a lookup that throws leaves the count and date
    // untouched.
    const OfferConfig& config = Offers().GetOfferConfig(type);
    // Read before the switch sets peek_state to true. It decides what the old count is worth: with
    // 12 collections left of a running delivery the new count is 12 + DeliveryPeeks, otherwise
    // DeliveryPeeks alone.
    const bool deliveryRunning = pack->peek_state;
    // Raised before the x2 events fire, so a listener that asks x2ActiveFlag or x2PassiveFlag
    // during the event already sees the purchase.
    pack->buy_count += 1;
    pack->last_buy_date = SerializedDateTime::Now();
    GrantRewards(config);
    const auto disable = [this](ShopPackType t) {
        if (PackData* p = data.GetPack(t)) p->enable = false;
    };
    switch (type) {
        case ShopPackType::x2Active:
            disable(ShopPackType::x2Active);
            // The combined pack includes the doubler just bought, so it leaves the sale too. The
            // other single one stays available.
            disable(ShopPackType::x2All);
            m_OnX2ActiveBoostBuy.Invoke();
            break;
        case ShopPackType::x2Passive:
            disable(ShopPackType::x2Passive);
            disable(ShopPackType::x2All);
            m_OnX2PassiveBoostBuy.Invoke();
            break;
        case ShopPackType::x2All:
            disable(ShopPackType::x2All);
            disable(ShopPackType::x2Active);
            disable(ShopPackType::x2Passive);
            // Both events are raised, since this pack makes both flags true and their listeners
            // are separate.
            m_OnX2PassiveBoostBuy.Invoke();
            m_OnX2ActiveBoostBuy.Invoke();
            break;
        case ShopPackType::Delivery1:
        case ShopPackType::Delivery2:
            // Each purchase sells a full run of daily collections: one bought while an earlier
            // one still runs, or after it was used up, adds its own to what is left.
            pack->peeks_left = (deliveryRunning ? std::max(0, pack->peeks_left) : 0) + DeliveryPeeks;
            pack->peek_state = true;
            // GrantRewards above has already paid from the same config a daily collection uses, so
            // the purchase counts as today's collection.
            pack->last_pick_date = SerializedDateTime::Now();
            // The three-day sale timer gives way to the run of the bought delivery. From here on
            // peek_state tells which of the two meanings enabled_time has.
            pack->enabled_time = RefTimer(ThirtyDays);
            break;
        case ShopPackType::SuperOffer1:
        case ShopPackType::LocationOffer2:
        case ShopPackType::LocationOffer3: pack->enable = false; break;
        default: break;
    }
    // Comes after the switch, so the saved pack has its final counts, dates and sale state.
    m_OnForceSave.Invoke();
    m_OnPacksChanged.Invoke();
    // The pack is given: a fault in another pack's contents must not undo that.
    TryCheckBestOffer();
}

// Pays one daily collection of a bought delivery; other pack types are ignored. It checks the
// count but not whether a day has passed since last_pick_date, so that has to be settled by the
// caller.
void ShopController::ListenRewardPeek(ShopPackType type) {
    if (type != ShopPackType::Delivery1 && type != ShopPackType::Delivery2) return;
    PackData* pack = data.GetPack(type);
    if (!pack) return;
    // Nothing is left to collect of a delivery not bought or used up.
    if (!pack->peek_state || pack->peeks_left <= 0) {
        engine::Debug::LogWarning("ShopController >> " + ToString(type) + ": no collection left");
        return;
    }
    // Looked up before the count goes down: if the lookup throws, no collection is used up.
    const OfferConfig& config = Offers().GetOfferConfig(type);
    pack->peeks_left -= 1;
    pack->last_pick_date = SerializedDateTime::Now();
    GrantRewards(config);
}

// Ownership is read from buy_count, because enable only says that a pack is on sale and is false
// after the purchase. The combined pack counts for either flag.
bool ShopController::x2ActiveFlag() const {
    const auto* active = data.GetPack(ShopPackType::x2Active);
    return (active && active->buy_count > 0) || x2AllFlag();
}

bool ShopController::x2PassiveFlag() const {
    const auto* passive = data.GetPack(ShopPackType::x2Passive);
    return (passive && passive->buy_count > 0) || x2AllFlag();
}

bool ShopController::x2AllFlag() const {
    const auto* all = data.GetPack(ShopPackType::x2All);
    return all && all->buy_count > 0;
}

// Advertises the enabled, unexpired pack with the highest priority. Without a slider the choice is
// still made and kept in m_BestOffer; only the HUD part is left out.
void ShopController::CheckBestOffer() {
    if (!ValidateMine()) return;
    IButtonSlider* slider = m_Slider.Get();
    // Cleared before the search, so when no pack qualifies there is no best offer rather than the
    // former one.
    m_BestOffer = nullptr;
    const PackData* bestPack = nullptr;
    int best = -1;
    for (const PackData& pack : data.packs) {
        // An offer whose sale ran out while the game runs is not shown until the next start
        // takes it off sale.
        const bool expired = pack.enabled_time && !pack.peek_state && pack.enabled_time->IsCompleted();
        if (!pack.enable || expired) {
            // Removed by the pack's type name, the same id under which Add puts a banner in.
            if (slider) slider->Remove(ToString(pack.type));
            continue;
        }
        const OfferConfig& config = Offers().GetOfferConfig(pack.type);
        // Priority 0 keeps a pack out of the choice. The comparison is strict, so with priorities
        // 3, 5, 5 and 0 the second pack wins and the equal third does not replace it.
        if (config.priority != 0 && config.priority > best) {
            if (slider) slider->Remove(ToString(pack.type));
            m_BestOffer = &config;
            bestPack = &pack;
            best = config.priority;
        }
    }
    if (!m_BestOffer || !slider) return;
    // A timed offer's banner leaves the carousel when its time is up; a bought delivery's
    // timer counts its collections, not the sale.
    std::optional<RefTimer> timer;
    if (bestPack->enabled_time && !bestPack->peek_state) timer = bestPack->enabled_time;
    slider->Add(BilletInfo(ToString(m_BestOffer->type), m_BestOffer->mini_icon, [] { HudWindows::ShopAt(ShopTab::Offers); }, timer));
}

// Takes in chest rewards. Another reward type throws, so a wrongly routed reward shows up at the
// caller instead of being stored as a chest with a foreign id.
void ShopController::AddReward(const RewardRef& reward, int amount, bool) {
    if (reward.Type() != ::RewardType::Chest) throw std::invalid_argument("ShopController >>> not a chest: " + reward.ToString());
    AddCheast(reward.ID(), amount);
    engine::Debug::Log("Добавлен " + ToString(reward.Type()) + " " + std::to_string(amount) + " штук");
}

int ShopController::GetStoredRewardsCount(const RewardRef& reward) const {
    // A wrong type throws, whereas a chest that has no entry yet simply counts as 0.
    if (reward.Type() != ::RewardType::Chest) throw std::invalid_argument("ShopController >>> not a chest: " + reward.ToString());
    for (const auto& chest : data.cheasts)
        if (chest.id == reward.ID()) return chest.amount;
    return 0;
}

namespace {
// Null while there is no GUI controller, so the caller has to test the result.
SpecialNotifyManager* Notifys() {
    GUIController* gui = GUIController::Instance();
    return gui ? gui->SpecialNotifys() : nullptr;
}
}  // namespace

// The flag is set before the load, so one that brings nothing is not repeated at each lookup. A
// list filled beforehand is kept.
void ShopController::EnsureCheasts() {
    if (m_CheastsLoaded) return;
    m_CheastsLoaded = true;
    if (cheasts.empty()) cheasts = CheastConfigs::LoadBuiltIn();
}

// Hands out a pointer into cheasts, valid only as long as that list is not changed. The const_cast
// lets const readers trigger the first load.
const CheastConfig* ShopController::FindCheast(int id) const {
    const_cast<ShopController*>(this)->EnsureCheasts();
    for (const auto& chest : cheasts)
        if (chest.id == id) return &chest;
    return nullptr;
}

std::vector<ShopController::ChestDescription> ShopController::CheastDescriptions() const {
    const_cast<ShopController*>(this)->EnsureCheasts();
    std::vector<ChestDescription> list;
    for (const auto& chest : cheasts) list.push_back({&chest, GetCheastData(chest.id)});
    return list;
}

// Goes by the configured chests: a stored id without a config is not counted, and a negative count
// adds 0 instead of lowering the total.
int ShopController::TotalCheastsStored() const {
    int total = 0;
    for (const auto& description : CheastDescriptions()) total += std::max(0, description.Count);
    return total;
}

int ShopController::GetCheastData(int id) const {
    for (const auto& chest : data.cheasts)
        if (chest.id == id) return chest.amount;
    return 0;
}

// Highest means the largest id, whatever the order of the list: with two chests of id 0 and one of
// id 3 the latter is returned. Nothing is returned when no configured chest is held.
std::optional<ShopController::ChestDescription> ShopController::GetHigestContainedChest() const {
    std::optional<ChestDescription> pick;
    for (const auto& description : CheastDescriptions())
        if (description.Count > 0 && (!pick || description.Config->id > pick->Config->id)) pick = description;
    return pick;
}

void ShopController::AddCheast(int id, int amount) {
    // Refusing zero and negative counts keeps this from taking chests away; that is left to
    // RemoveCheast, which does not go below 0.
    if (amount <= 0) {
        engine::Debug::LogError("ShopController >> chest " + std::to_string(id) + ": a count of " + std::to_string(amount) + " is not stored");
        return;
    }
    bool stored = false;
    for (auto& chest : data.cheasts)
        if (chest.id == id) {
            chest.amount += amount;
            stored = true;
        }
    if (!stored) data.cheasts.push_back({id, amount});
    // The notification is brought up to date before the listeners run, so both show the same
    // stock.
    ValidateChestNotification();
    m_OnCheastsChanged.Invoke();
    m_OnForceSave.Invoke();
}

void ShopController::AddTutorialCheastIfNeeded(int id, int amount) {
    // Gives the chest only when none of that id is held, so repeating the lesson does not pile up
    // chests.
    if (GetCheastData(id) <= 0) AddCheast(id, amount);
}

// Takes one chest of the id. An entry that reaches 0 stays in the list and is filled up again by
// the next AddCheast.
bool ShopController::RemoveCheast(int id) {
    for (auto& chest : data.cheasts)
        if (chest.id == id && chest.amount > 0) {
            --chest.amount;
            ValidateChestNotification();
            m_OnCheastsChanged.Invoke();
            m_OnForceSave.Invoke();
            return true;
        }
    engine::Debug::LogError("ShopController >> no stored chest " + std::to_string(id) + " to take");
    return false;
}

// Shows the icon of the highest chest held, or hides the notification when there is none. It has
// to run after each change of the stock, because it reads the counts only when called.
void ShopController::ValidateChestNotification() {
    SpecialNotifyManager* notifys = Notifys();
    if (!notifys) return;
    // Subscribes once, on the first call that finds a notification manager; later calls only
    // refresh the icon.
    if (!m_NotifyClicked)
        m_NotifyClicked = notifys->OnNotifyClicked.Subscribe([this](const std::string& type) {
            if (type == m_NotificationType) ShowCheastStorage();
        });
    if (auto highest = GetHigestContainedChest()) notifys->ShowNotify(m_NotificationType, highest->Config->EventIcon(), false, nullptr);
    else notifys->HideNotify(m_NotificationType);
}

std::string ShopController::GetChestIcon(int id) const {
    // An empty list after loading gets its own message, so the log tells a missing config from an
    // unknown id. Before the first load the lookup below fills the list.
    if (cheasts.empty() && m_CheastsLoaded) {
        engine::Debug::LogError("ShopController >> ChestDescriptions is null");
        return {};
    }
    if (const CheastConfig* chest = FindCheast(id)) return chest->Icon();
    engine::Debug::LogError("ShopController >> couldn't found description by id [" + std::to_string(id) + "]");
    return {};
}

std::string ShopController::GetNotifyIcon() const {
    auto highest = GetHigestContainedChest();
    return highest ? highest->Config->EventIcon() : std::string();
}

std::string ShopController::GetInfoChest(int id) {
    static const char* const keys[] = {"ChestPopup_Title_Common", "ChestPopup_Title_Rare", "ChestPopup_Title_Zedo", "ChestPopup_Title_Legendary"};
    // The id is used as index into the four keys, so a new key also needs a higher limit here.
    if (id < 0 || id > 3) return {};
    return TextLocalizer::Localize(keys[id]);
}

// Draws the chest's cards without touching the stock, so it also works for a chest that was not
// stored. A missing cards controller and an exception both give nullopt, after an error in the
// log.
std::optional<std::vector<CardProgressResult>> ShopController::OpenCheast(const CheastConfig& chest) {
    CardsController* cards = CardsController::Instance();
    if (!cards) {
        engine::Debug::LogError("ShopController >> no cards controller: chest " + std::to_string(chest.id) + " cannot be opened");
        return std::nullopt;
    }
    try {
        auto results = cards->DecriptAndAppendCheast(chest);
        // Counted only after the draw succeeded, so a draw that throws neither uses up a number
        // nor enters the journal. The third opening is recorded with number 3.
        ++data.cheasts_opened;
        GrantsJournal::Record("chest", fmt::format("{0} opening {1}", chest.id, data.cheasts_opened));
        m_OnForceSave.Invoke();
        return results;
    } catch (const std::exception& e) {
        engine::Debug::LogError("ShopController >> chest " + std::to_string(chest.id) + " cannot be opened: " + e.what());
        return std::nullopt;
    }
}

// The order is check, draw, take: the stock is tested before any cards are drawn, and nullopt
// tells the caller that no chest was taken.
std::optional<std::vector<CardProgressResult>> ShopController::OpenStoredCheast(int id) {
    const CheastConfig* chest = FindCheast(id);
    if (!chest || GetCheastData(id) <= 0) {
        engine::Debug::LogError("ShopController >> no stored chest " + std::to_string(id) + " to open");
        return std::nullopt;
    }
    auto results = OpenCheast(*chest);
    // A chest whose cards could not be drawn stays stored.
    if (results) RemoveCheast(id);
    return results;
}

void ShopController::ShowCheastStorage() { HudWindows::Show("CheastStorageWindow"); }

// Puts the listed packs back on sale and sets the purchase counts, including the deliveries', to
// 0.
void ShopController::ResetPurchases() {
    for (ShopPackType type : {ShopPackType::x2Active, ShopPackType::x2Passive, ShopPackType::x2All, ShopPackType::SuperOffer1,
                              ShopPackType::LocationOffer2, ShopPackType::LocationOffer3})
        if (PackData* pack = data.GetPack(type)) {
            pack->enable = true;
            pack->buy_count = 0;
        }
    // The purchase events also serve as change notices here: both x2 flags are already false,
    // because the counts were cleared above, so listeners can read the new state.
    m_OnX2ActiveBoostBuy.Invoke();
    m_OnX2PassiveBoostBuy.Invoke();
    m_OnX2PassiveBoostBuy.Invoke();
    m_OnX2ActiveBoostBuy.Invoke();
    for (ShopPackType type : {ShopPackType::Delivery1, ShopPackType::Delivery2})
        if (PackData* pack = data.GetPack(type)) {
            // With peek_state false the next purchase starts from DeliveryPeeks instead of adding
            // to an earlier run.
            pack->peek_state = false;
            pack->buy_count = 0;
            // Two seconds, so the delivery's current period ends almost at once.
            pack->enabled_time = RefTimer(2);
        }
}
