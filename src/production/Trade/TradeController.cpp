/*
 * Runs the warehouse line: workers haul ore between the lift fountain and the sell fountain, and
 * each finished cycle becomes soft currency on the island of the sale. LocationChanged chooses the
 * active record and loads its configs, then AfterLocationChanged builds the view, the upgrade
 * button and the workers from them, so the two must run in that order. The record's
 * characters_customization list decides how many workers exist: InitWorkers makes one per entry,
 * and AddNewWorker appends an entry before making its worker. A worker's events lead back here to
 * drive the fountains, credit the sale, float a coin and choose between a new cycle and idling.
 */
#include "production/Trade/TradeController.h"

#include <algorithm>
#include <cmath>

#include "core/CustomEventTrigger.h"
#include "core/DebugExtension.h"
#include "core/RandomSource.h"
#include "platform/engine/Log.h"
#include "platform/tween/Sequence.h"
#include "production/Characters/Character.h"
#include "production/Characters/CharacterController.h"
#include "production/Characters/Face.h"
#include "production/Characters/SelectFaceExpressionCommand.h"
#include "production/Characters/SelectFaceExpressionForTimePeriodCommand.h"
#include "production/Effects/ProductionEffect.h"
#include "production/ILocationsViewSource.h"
#include "production/IProductionBonus.h"
#include "production/LocationConfig.h"
#include "production/Locations.h"
#include "core/Hollin/Beans.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "core/Hollin/Beans.h"
#include "production/Views/LineViewPrefab.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// A new worker waits this long (unscaled) before it is started or idled.
constexpr float kActivationDelay = 0.01f;
}  // namespace

// The leading :: is needed because LineKey() is also a method of this class and would hide the
// type of the same name.
TradeController::TradeController() : LocationLineController(::LineKey::Trade()) {}

// ---------------------------------------------------------------- start-up

void TradeController::Preload() {
    // Sales on the spot (the teleport boosts of the other lines) come here.
    if (!FirstPreload()) return;
    // Only the references are dropped here; stopping and destroying workers is the job of
    // RemoveWorkers.
    m_Workers.clear();
    if (FountainAnim* fountain = lift_fountain.Get()) fountain->Init();
    if (FountainAnim* fountain = sell_fountain.Get()) fountain->Init();
}

// The coin pool is made before the first location change, so that ResetIcon can reach its coins as
// well as the template. Without a coin prefab the pool stays null and SetEarn shows nothing, while
// sales are still credited.
void TradeController::Init() {
    SubscribeManagers();
    SubscribeCards(m_CardsCollection.Get());
    if (EarnCoinPrefab* coin = coin_prefab.Get()) m_PoolEarn = std::make_unique<SmartPool<EarnCoinPrefab>>(coin, rootEarn.Get());
    const LocationKey current = Locations::Current();
    LocationChanged(current);
    AfterLocationChanged(current);
}

// ---------------------------------------------------------------- save

void TradeController::Load(std::unique_ptr<Data> data) {
    // Its first look comes with the first location change.
    m_GlobalData.Load(std::move(data), [] { return TradeData(); });
}

// Reads the record of the given location, which need not be the active one. No record, or a record
// without line data, gives nullopt rather than a level.
std::optional<int> TradeController::LevelAt(const LocationKey& location) const {
    const TradeData* record = m_GlobalData->GetLocationData(location);
    if (record && record->LineData()) return record->LineData()->level;
    return std::nullopt;
}

// Changes only the active location's record, and does nothing when there is no line data. The live
// workers hold their own Level, which SetNewLevelToWorkers sets.
void TradeController::SetRecordLevel(int level) {
    if (TradeData* record = LocalData(); record && record->LineData()) record->LineData()->level = level;
}

// Gives -1 when the active location has no line data. CreateWorker raises that to 0 before handing
// it to a worker.
int TradeController::Level() const {
    const TradeData* record = LocalData();
    return record && record->LineData() ? record->LineData()->level : -1;
}

// ---------------------------------------------------------------- locations

void TradeController::LocationChanged(const LocationKey& key) {
    // The record must exist before its location becomes active: LocalData() is dereferenced below
    // without a check and relies on this step.
    if (!m_GlobalData->HasLocation(key)) {
        TradeData record;
        record.location = key;
        m_GlobalData->AddLocation(std::move(record));
    }
    m_GlobalData->SetActiveLocation(key);
    TradeData* record = LocalData();
    if (!record->line_data) record->line_data = std::make_shared<ProductionLineData>();
    // A new location starts with one worker.
    if (record->line_data->JustCreated()) {
        CharacterController* looks = CharacterController::Instance();
        // A default look is still pushed when there is no CharacterController, because the length
        // of this list is the number of workers. An empty list would leave the warehouse with
        // none.
        record->line_data->characters_customization.push_back(looks ? looks->GenerateCharacterData(Sex::Male) : CharacterData());
    }
    // Loaded before the fountains are set up, since the view config read next supplies the name of
    // the fountain item.
    m_Configs = LoadConfigs(key);
    const TradeViewConfig* view = ViewConfig();
    for (FountainAnim* fountain : {lift_fountain.Get(), sell_fountain.Get()})
        if (fountain) {
            // Transactions still running belong to the location being left, so they are stopped
            // before the item prefab and icon are replaced. With no view config the prefab name
            // passed on is empty.
            fountain->StopAllTransactions();
            fountain->SetNewPrefab(view ? view->FountainItem() : std::string(), ResourceIcon());
        }
    ResetIcon();
}

// Needs the active record and the configs that LocationChanged has set. The upgrade button is
// initialised before its view is validated.
void TradeController::AfterLocationChanged(const LocationKey& key) {
    ValidateView();
    InitProdEffects(key);
    InitUpgrade();
    ValidateUpgradeView();
    InitWorkers();
    RecalculateMaxLevelsToUpgrade();
}

// Without a view source the sprite name is empty, and that empty name is still written to the
// coins.
void TradeController::ResetIcon() {
    ILocationsViewSource* source = m_ViewSource.Get();
    const std::string sprite = source ? source->GetCurrentSpriteCurrency() : std::string();
    // The template too: coins made later are copies of it.
    if (EarnCoinPrefab* coin = coin_prefab.Get()) coin->SetIcon(sprite);
    if (!m_PoolEarn) return;
    // Coins already made do not follow the template, so each one in the pool gets the new sprite
    // too.
    for (EarnCoinPrefab* coin : m_PoolEarn->AllElement()) coin->SetIcon(sprite);
}

// ---------------------------------------------------------------- views

void TradeController::ValidateView() {
    // The old view goes first and its reference is cleared, so an early return below leaves no
    // view rather than that of the previous location or level.
    if (engine::GameObject* old = view_trade.Get()) engine::Object::Destroy(old);
    view_trade = nullptr;
    const TradeViewConfig* view = ViewConfig();
    if (!view) {
        DebugExtension::LogError(*this, "the warehouse has no warehouse view config");
        return;
    }
    const std::string name = view->GetView(ViewID());
    if (name.empty()) return;
    // The view hangs under view_parent if that is set, otherwise directly under the controller's
    // own object.
    if (engine::GameObject* made = LineViewPrefab::Instantiate(name, view_parent ? view_parent.Get() : GetGameObject())) {
        made->localPosition = {0, 0, 0};
        made->localScale = engine::Vector3::One();
        view_trade = made;
    }
}

engine::GameObject* TradeController::TrolleyTemplate(const std::string& prefab) {
    if (prefab.empty()) return nullptr;
    // One template is kept and reused while the prefab name stays the same. The second test covers
    // a template object that has been destroyed since: its name still matches, but it has to be
    // made again.
    if (prefab == m_TrolleyPrefab && m_TrolleyTemplate) return m_TrolleyTemplate.Get();
    engine::GameObject* made = LineViewPrefab::Instantiate(prefab, GetGameObject());
    if (!made) return nullptr;
    // Only copied from: the workers push active copies.
    made->SetActive(false);
    // The previous template is destroyed only once its replacement exists, so a failed load leaves
    // the stored template and name as a matching pair.
    if (engine::GameObject* previous = m_TrolleyTemplate.Get()) engine::Object::Destroy(previous);
    m_TrolleyTemplate = made;
    m_TrolleyPrefab = prefab;
    return made;
}

void TradeController::EquipTrolley(TradeWorker& worker) {
    const TradeViewConfig* view = ViewConfig();
    Character* look = worker.GetCharacter();
    engine::GameObject* trolley = view ? TrolleyTemplate(view->GetTrolley()) : nullptr;
    // A worker without a character, or a warehouse without a trolley prefab, simply goes without a
    // trolley.
    if (!look || !trolley) return;
    const auto& resources = m_Configs->ResourceConfig();
    look->SetEqipedObject(*trolley, view->GetTrolleyMaterial(ViewID()), ResourceIcon(),
                          resources ? resources->m_NeedSetTargetScaleTrolley : true);
}

// Covers the fountains, the canvas and the view parent. Workers are not touched here: Invisible
// and Visible switch them separately.
void TradeController::SetActiveElementLine(bool active) {
    for (FountainAnim* fountain : {lift_fountain.Get(), sell_fountain.Get()})
        if (fountain) fountain->GetGameObject()->SetActive(active);
    if (engine::GameObject* canvas = m_Canvas.Get()) canvas->SetActive(active);
    if (engine::GameObject* view = view_parent.Get()) view->SetActive(active);
}

void TradeController::Invisible() {
    for (TradeWorker* worker : Workers()) worker->SetActiveCharacter(false);
    SetActiveElementLine(false);
}

void TradeController::Visible() {
    for (TradeWorker* worker : Workers()) worker->Visible();
    SetActiveElementLine(true);
}

// ---------------------------------------------------------------- workers

std::vector<TradeWorker*> TradeController::Workers() const {
    // Skips workers whose objects are already destroyed. The result is a separate list of raw
    // pointers, good for immediate use but not for keeping across frames.
    std::vector<TradeWorker*> out;
    for (const auto& worker : m_Workers)
        if (TradeWorker* w = worker.Get()) out.push_back(w);
    return out;
}

void TradeController::RemoveWorkers() {
    // The subscriptions go first, so that stopping and destroying the workers does not call back
    // into this controller.
    m_WorkerSubscriptions.clear();
    for (auto& worker : m_Workers)
        if (TradeWorker* w = worker.Get()) {
            w->KillAnimation();
            // Hides the worker at once, without depending on when Destroy takes effect.
            w->GetGameObject()->SetActive(false);
            engine::Object::Destroy(w->GetGameObject());
        }
    m_Workers.clear();
}

void TradeController::InitWorkers() {
    RemoveWorkers();
    TradeData* record = LocalData();
    if (!record || !record->line_data) return;
    auto& looks = record->line_data->characters_customization;
    if (static_cast<int>(looks.size()) > kMaxWorkers) {
        DebugExtension::LogError(*this, "the record holds " + std::to_string(looks.size()) + " workers, kept to " + std::to_string(kMaxWorkers));
        // This trims the saved record itself, not just the workers on screen: the looks beyond
        // kMaxWorkers are gone from the data.
        looks.resize(kMaxWorkers);
    }
    // The loop runs over a copy, so the references handed to CreateWorker stay valid even if the
    // record's list changes meanwhile.
    const std::vector<CharacterData> snapshot = looks;
    for (std::size_t i = 0; i < snapshot.size(); ++i) CreateWorker(static_cast<int>(i), snapshot[i]);
}

// Builds one worker for an entry that is already in the record. The id is the entry's index and
// also the key of the worker's fountain transactions, so two live workers must not share one.
void TradeController::CreateWorker(int id, const CharacterData& data) {
    engine::GameObject* parent = workers_parent ? workers_parent.Get() : GetGameObject();
    // The template factory is optional. If it is unset or returns null, a bare object with a
    // TradeWorker component takes its place.
    TradeWorker* worker = m_WorkerTemplate ? m_WorkerTemplate(parent) : nullptr;
    if (!worker) worker = engine::GameObject::Create("Trader", parent)->AddComponent<TradeWorker>();
    Character* look = nullptr;
    if (CharacterController* looks = CharacterController::Instance()) {
        look = looks->LoadWorker(ActiveCardKey(), data);
    }
    worker->Init(id, a1.Get(), b1.Get(), a2.Get(), b2.Get(), m_ParametresUnit, look, m_GlobalData->ActiveLocation(), ::LineKey::Trade());
    worker->Level = std::max(0, Level());
    // The handlers capture this controller, and their subscriptions are kept so that RemoveWorkers
    // can drop them together with the workers.
    m_WorkerSubscriptions.push_back(worker->OnCycleComplete().Subscribe([this](Worker& sender) { ListenWorkerComplete(sender); }));
    m_WorkerSubscriptions.push_back(worker->OnBeginLoadIn.Subscribe([this](TradeWorker& sender) {
        ::Trolley* trolley = sender.Trolley();
        // The goods fly to the centre of the trolley, or to the worker's own position if there is
        // no trolley or it has no centre.
        engine::GameObject* center = trolley ? trolley->GoodsCenter() : nullptr;
        if (FountainAnim* fountain = lift_fountain.Get())
            fountain->CreateTransaction(sender.ID(), std::nullopt, center ? center->GetPosition() : sender.GetGameObject()->GetPosition());
    }));
    m_WorkerSubscriptions.push_back(worker->OnEndLoadIn.Subscribe([this](TradeWorker& sender) {
        if (FountainAnim* fountain = lift_fountain.Get()) fountain->StopTransaction(sender.ID());
    }));
    m_WorkerSubscriptions.push_back(worker->OnBeginLoadOut.Subscribe([this](TradeWorker& sender) {
        ::Trolley* trolley = sender.Trolley();
        engine::GameObject* center = trolley ? trolley->GoodsCenter() : nullptr;
        if (FountainAnim* fountain = sell_fountain.Get())
            fountain->CreateTransaction(sender.ID(), center ? center->GetPosition() : sender.GetGameObject()->GetPosition());
    }));
    m_WorkerSubscriptions.push_back(worker->OnEndLoadOut.Subscribe([this](TradeWorker& sender) {
        if (FountainAnim* fountain = sell_fountain.Get()) fountain->StopTransaction(sender.ID());
    }));
    // The trolley needs the character passed to Init. The cards' bonus is set before the maximum
    // cargo is worked out.
    EquipTrolley(*worker);
    worker->SetCardsBonus();
    worker->SetMaxCargoAmount();
    m_Workers.emplace_back(worker);
    // The call holds guarded references instead of raw pointers: another InitWorkers within the
    // delay, such as after a card change, may destroy this worker before the callback runs.
    engine::Ref<TradeController> self(this);
    engine::Ref<TradeWorker> made(worker);
    tween::Tween::DelayedCall(kActivationDelay, [self, made] {
        if (self && made) self->ActivateWorkerIfManager(*made);
    })->SetTarget(worker);
}

void TradeController::AddNewWorker() {
    TradeData* record = LocalData();
    if (!record || !record->line_data || !m_ParametresUnit) return;
    auto& looks = record->line_data->characters_customization;
    if (static_cast<int>(looks.size()) >= kMaxWorkers) {
        DebugExtension::LogError(*this, "a warehouse has at most " + std::to_string(kMaxWorkers) + " workers");
        return;
    }
    // Taken before the push, so it equals the new entry's index: with two workers, ids 0 and 1,
    // the new one gets id 2.
    const int id = static_cast<int>(looks.size());
    looks.push_back(NewLook());
    CreateWorker(id, looks.back());
}

// Decides what a worker does next, both after it is created and after each completed cycle. A
// worker in mid-cycle therefore finishes its round before the absence of a manager makes it idle.
void TradeController::ActivateWorkerIfManager(TradeWorker& worker) {
    m_CachingMaxCargo = worker.MaxCargoAmount();
    if (HasManager()) worker.StartNewCycle();
    else worker.StartIdle();
}

// Workers already on a round are left alone, as restarting them would cut that round short.
void TradeController::ActivateIdleWorkers() {
    for (TradeWorker* worker : Workers())
        if (worker->IsIdle()) worker->StartNewCycle();
}

void TradeController::KillAnimations() {
    for (TradeWorker* worker : Workers()) worker->KillAnimation();
}

// ---------------------------------------------------------------- sales

BigIntegerWrapper TradeController::Sale(const BigIntegerWrapper& amount, const LocationKey& location) const {
    IProductionBonus* bonus = m_Bonus.Get();
    // A missing bonus service counts as a factor of 1. With a bonus of 1.5, for example, 200 ore
    // sells for 300.
    return amount * (bonus ? bonus->LocationActiveBonus(location) : 1.0);
}

// The direct sale: it only credits the currency. Unlike ListenWorkerComplete, it floats no coin
// and does not raise OnSell.
void TradeController::WorkerComplete(const BigIntegerWrapper* amount, const LocationKey& location) {
    if (!amount) {
        engine::Debug::LogError("TradeController >> amount is null. At WorkerComplete");
        return;
    }
    const BigIntegerWrapper value = Sale(*amount, location);
    if (value.IsZero()) return;
    if (ISoftCurrencyController* wallet = m_SoftWallet.Get()) wallet->AddValueAtIsland(value, location.island);
    else DebugExtension::LogError(*this, "no soft wallet for a sale of " + value.ToString());
}

void TradeController::ListenWorkerComplete(Worker& sender) {
    // The location comes from the worker, not from the active record, so the bonus and the island
    // match the place the worker was set up for.
    const BigIntegerWrapper value = Sale(sender.CargoAmount(), sender.Location());
    if (!value.IsZero()) {
        if (ISoftCurrencyController* wallet = m_SoftWallet.Get()) wallet->AddValueAtIsland(value, sender.Location().island);
        else DebugExtension::LogError(*this, "no soft wallet for a sale of " + value.ToString());
    }
    SetEarn(value);
    // Raised for a sale of zero too, so listeners must accept that value. The worker is sent on
    // its way last, after its cargo has been read.
    OnSell.Invoke(value);
    if (auto* worker = dynamic_cast<TradeWorker*>(&sender)) ActivateWorkerIfManager(*worker);
}

void TradeController::SetEarn(const BigIntegerWrapper& profit) {
    if (profit.Sign() <= 0 || !m_PoolEarn || !m_PoolEarn->CurrentPrefab()) return;
    EarnCoinPrefab* coin = m_PoolEarn->Pop();
    if (!coin) return;
    engine::GameObject* object = coin->GetGameObject();
    // A coin from the pool may still be raised and transparent from its last flight, so scale,
    // position, alpha and text are all set again. The position must be reset before the target
    // height is computed from it below.
    object->localScale = engine::Vector3::One();
    object->localPosition = {RandomSource::Shared().Range(-250.0f, 0.0f), 0, 0};
    coin->SetAlpha(1);
    coin->SetText(profit.ToShortValue());
    // The tween callbacks outlive this call, so they check guarded references in case the coin or
    // the controller is destroyed during the flight.
    engine::Ref<engine::GameObject> target(object);
    engine::Ref<EarnCoinPrefab> ref(coin);
    engine::Ref<TradeController> self(this);
    auto rise = tween::Tween::To<float>([target] { return target ? target->GetPosition().y : 0.0f; },
                                        [target](float y) {
                                            if (!target) return;
                                            engine::Vector3 p = target->GetPosition();
                                            p.y = y;
                                            target->SetPosition(p);
                                        },
                                        object->GetPosition().y + 1.5f, 1.0f);
    auto fade = tween::Tween::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                        [ref](float alpha) {
                                            if (ref) ref->SetAlpha(alpha);
                                        },
                                        0.0f, 0.2f);
    // The rise lasts 1 second, and the fade starts at 0.8 and takes 0.2, so both end together.
    // Only then does the callback return the coin to the pool; any earlier, the coin could be
    // reused while still moving.
    tween::Sequence::Create()
        ->Append(rise)
        ->Insert(0.8f, fade)
        ->AppendCallback([self, ref] {
            if (self && ref && self->m_PoolEarn) self->m_PoolEarn->ReturnItemInPull(ref.Get());
        })
        ->SetTarget(coin);
}

// ---------------------------------------------------------------- upgrades

void TradeController::BuyUpgrade(int levels) {
    int prev = 0;
    // PayLevels also fills in the level before the purchase. If it refuses, nothing has changed
    // here. From level 24, buying 10 gives prev 24 and level 34.
    if (!PayLevels(levels, prev)) return;
    const int level = prev + levels;
    SetNewLevelToWorkers(prev, level);
    if (LineUpgradeButton* button = upgrade_button.Get()) button->SetLevel(Level());
    OnUpgraded().Invoke(0, level);
    // Both ends of the step are passed because one purchase can span several levels. A new view
    // also means equipping the trolleys again.
    if (m_Configs->BigUpdateConfig() && m_Configs->BigUpdateConfig()->HasViewUpdate(prev, level)) {
        ValidateView();
        for (TradeWorker* worker : Workers()) EquipTrolley(*worker);
    }
    // Done after the new levels are set and any extra workers added, so the whole crew is
    // recalculated.
    for (TradeWorker* worker : Workers()) worker->SetMaxCargoAmount();
    SendUpgradeAnalytic(level, levels, m_Unload);
}

void TradeController::SetNewLevelToWorkers(int prevLevel, int newLevel) {
    // Existing workers get the level before any are added; new ones take theirs from the record in
    // CreateWorker.
    for (TradeWorker* worker : Workers()) worker->Level = newLevel;
    if (!m_Configs || !m_Configs->ParamsConfig()) return;
    const ProductionLineConfig& table = *m_Configs->ParamsConfig();
    // Only the difference between the two table rows is hired: if the table gives 1 worker at the
    // old level and 3 at the new one, two are added.
    const BigIntegerWrapper extra = table.GetWorkersCount(newLevel) - table.GetWorkersCount(prevLevel);
    if (extra.Sign() <= 0) return;
    // Capped while still a big integer, so a huge table value cannot overflow the conversion to
    // long. AddNewWorker then checks the total against the same limit.
    const long count = extra > kMaxWorkers ? kMaxWorkers : extra.Value().get_si();
    for (long i = 0; i < count; ++i) AddNewWorker();
}

void TradeController::LogAnalyticError(const std::string& message) const {
    engine::Debug::LogError("Вот такая тут ошибка " + message + " ");
}

// ---------------------------------------------------------------- managers and cards

void TradeController::SetFountainsFactor(int factor) {
    for (FountainAnim* fountain : {lift_fountain.Get(), sell_fountain.Get()})
        if (fountain) fountain->SetFactorTime(factor);
}

void TradeController::ListenManagerActivated(const ::LineKey& line, const ProductionEffect* effect) {
    if (!ApplyManagerEffect(line, effect)) return;
    for (TradeWorker* worker : Workers()) {
        if (Face* face = worker->GetFace()) SelectFaceExpressionCommand(face, FaceExpression::Shocked).Execute();
        worker->SetMaxCargoAmount();
    }
    // Only a cargo effect speeds up the fountains. The multiplier is rounded down to a whole
    // factor, so 2.7 becomes 2.
    if (effect->type == ProdParamType::CargoAmount)
        SetFountainsFactor(static_cast<int>(std::floor(m_ParametresUnit->GetParamMul(ProdParamType::CargoAmount))));
}

void TradeController::ListenMenegerEnded(const ::LineKey& line, const ProductionEffect* effect, const std::string&) {
    if (!RemoveManagerEffect(line, effect)) return;
    for (TradeWorker* worker : Workers()) {
        if (Face* face = worker->GetFace())
            SelectFaceExpressionForTimePeriodCommand(face, FaceExpression::Tired, FaceExpression::Relaxed, 10.0f).Execute();
        worker->SetMaxCargoAmount();
    }
    SetFountainsFactor(1);
}

void TradeController::ListenManagerPlaced(const ::LineKey& line, bool placed) {
    // Only placing a manager needs action here. After a removal, workers find out through
    // HasManager() when their current cycle ends.
    if (line == LineKey() && placed) ActivateIdleWorkers();
}

void TradeController::ListenCardSelected(ProductionGroup group) {
    if (group != ProductionGroup::Trade) return;
    TradeData* record = LocalData();
    if (!record || !record->line_data) return;
    // Every look is replaced but their number stays the same, so the crew keeps its size.
    // InitWorkers then rebuilds the workers, which drops the rounds in progress.
    for (CharacterData& look : record->line_data->characters_customization) look = NewLook();
    InitWorkers();
    OnSwapsCard.Invoke();
}

// ---------------------------------------------------------------- line contract

Worker* TradeController::GetWorker(int lineId) {
    if (!CheckLine(lineId)) return nullptr;
    std::vector<TradeWorker*> workers = Workers();
    if (workers.empty()) {
        engine::Debug::LogError("TradeController >>> empty workers");
        return nullptr;
    }
    // The first living worker stands for the whole line.
    return workers.front();
}

BigIntegerWrapper TradeController::GetValueAtLine(int lineId) {
    CheckLine(lineId);
    return BigIntegerWrapper();
}


// Works on the record alone and builds no workers; those appear when InitWorkers next runs for the
// location. The single look pushed at the end gives the reset line a worker to start with, and
// line_data must still be set at that point.
void TradeController::ResetPrestige(const LocationKey& location) {
    TradeData* record = m_GlobalData->GetLocationData(location);
    if (!record) return;
    record->ResetDataForPrestige();
    record->line_data->characters_customization.push_back(NewLook());
}
