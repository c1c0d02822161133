/*
 * Runs a shaft from binding to upgrade: SetMine ties the component to a record and its configs,
 * builds or keeps the parameter unit, then rebuilds the miners and the view from them. Each
 * miner's finished cycle comes back through ListenWorkerComplete, which adds the load to the
 * container that LoadOutResources later empties. Level, character list and container amount live
 * in the shared record, so rebinding swaps them all at once. Upgrades and manager effects change
 * the miners through AddNewWorker and RemoveWorker. Affordable levels are counted on a background
 * thread, and a request number tells a late result whether it still applies.
 */
#include "production/Mine/MineLine.h"

#include <algorithm>
#include <cmath>

#include "core/CustomEventTrigger.h"
#include "production/LineWiring.h"
#include "core/DebugExtension.h"
#include "platform/engine/Resources.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/tween/Sequence.h"
#include "production/Characters/CharacterController.h"
#include "production/Characters/Face.h"
#include "production/Characters/SelectFaceExpressionCommand.h"
#include "production/Characters/SelectFaceExpressionForTimePeriodCommand.h"
#include "production/ILocationsViewSource.h"
#include "production/LineUpgrade.h"
#include "production/Locations.h"
#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/Interfaces/IUpgradeProductionWindow.h"
#include "production/Interfaces/IWorkCompleteProcessor.h"
#include "production/Views/WalkFacing.h"
#include "core/Hollin/Beans.h"
#include "production/UpgradeUtils.h"
#include "production/Views/LineViewPrefab.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// Callers multiply by this, so a missing controller gives the neutral factor 1.
float SuperManagerBonus(const IEffectSuperManagersController* controller, const std::string& name, const LineKey& line) {
    return controller ? controller->GetBonus(name, line) : 1.0f;
}

// Asked at every miner's return: a name this long would be copied to the heap at each call.
const std::string kTeleportToTradeClownNimble = "TeleportToTradeClownNimble";

}  // namespace

// ---------------------------------------------------------------- set-up

void MineLine::Preload() {
    // Runs its body once. A second pass would empty m_Workers without destroying the miners'
    // objects and would strip the view that ValidateViewMine has since put under its root.
    if (m_Preloaded) return;
    m_Preloaded = true;
    LineWiring::WakeIdleWorkersOnTap(worker_click_catcher.Get(), this);
    m_Workers.clear();
    if (LineUpgradeButton* button = upgrade_button.Get()) {
        button->Init();
        // The window is looked up at the click and not here, so it may be registered after the
        // shaft is preloaded. The subscription is kept in a member to live as long as the shaft.
        m_UpgradeClick = button->OnClick.Subscribe([this] {
            if (auto* window = Hollin::Beans::Find<IUpgradeProductionWindow>()) window->Show(*this);
        });
    }
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->Init();
    // Whatever the scene placed under the two roots goes away, so the view made later by
    // ValidateViewMine stands alone there.
    LineViewPrefab::DestroyChildren(view_rootLiftBlock.Get());
    LineViewPrefab::DestroyChildren(view_rootMine.Get());
}

void MineLine::SetMine(std::shared_ptr<ProdLineConfigsGroup> configs, std::shared_ptr<ProductionLineData> data,
                       std::shared_ptr<const SimpleLineViewConfig> liftViewConfig,
                       const CoreGameplay::BalanceSettings::ILocationsBalanceHolder* balanceHolder,
                       const ILocationsState* locationsController, const IEquipmentEffectController* equipmentEffectController,
                       const IEffectSuperManagersController* effectSuperManagersController,
                       const IAchievementController* achievementController, ProductionParamsUnit::Neighbours unitNeighbours) {
    // A refused call returns before touching any member, so the shaft stays bound to its former
    // record.
    if (!configs || !configs->ParamsConfig() || !data) {
        DebugExtension::LogError(*this, "a shaft needs its level table and its record");
        return;
    }
    // A count still on its way belongs to the record bound before.
    ++m_RecalculateRequest;
    // The cached count was made for the former table and balance, so it is dropped along with any
    // pending request.
    m_Affordable = {};
    m_Configs = std::move(configs);
    m_Data = std::move(data);
    m_ViewConfigBlockLift = std::move(liftViewConfig);
    m_BalanceHolder = balanceHolder;
    // Only the first non-null locations controller is kept. The other controllers are replaced at
    // every binding.
    if (!m_LocationsController) m_LocationsController = locationsController;
    m_EquipmentEffectController = equipmentEffectController;
    m_EffectSuperManagersController = effectSuperManagersController;
    m_AchievementController = achievementController;
    m_LineKey = ::LineKey::Mine(m_Data->id);

    // A new record gets its first character here. ValidateWorkers then trims or fills the list to
    // the count the table gives.
    if (m_Data->JustCreated()) m_Data->characters_customization.push_back(GenerateNewCharacter());
    // Ids start at 0 and the label at 1: the record with id 0 shows "1".
    if (ui::Text* label = id_label.Get()) label->SetText(std::to_string(m_Data->id + 1));

    // The unit survives a rebinding only when it was built for the current location and from the
    // very same table object. Otherwise a new one is made, and effects added to the old unit do
    // not carry over. It must be settled before ValidateWorkers, because each miner receives it in
    // Init.
    const bool keepUnit = m_ParametresUnit && m_ParametresUnit->Config()->LocationKey() == Locations::Current() &&
                          m_ParametresUnit->Config() == m_Configs->ParamsConfig();
    if (!keepUnit)
        m_ParametresUnit = std::make_shared<ProductionParamsUnit>(
            m_Configs->ParamsConfig(), m_WorkerDataCalculator.get(), ProductionGroup::Mine, m_BalanceHolder,
            m_EquipmentEffectController, m_EffectSuperManagersController, m_AchievementController, unitNeighbours);

    // Comes before the level is read for the button and the upgrade count, since it clamps the
    // record's level into the table's range.
    ValidateWorkers(ActiveCardKey());
    m_LevelsToUpgrade = GetMaxLevelsToUpgrade();
    if (LineUpgradeButton* button = upgrade_button.Get()) {
        button->ShowArrow(UpgradeUtils::GetArrowsCount(m_LevelsToUpgrade));
        button->SetLevel(m_Data->level);
    }
    SetContainerAmount(m_Data->ContainerAmount());
    if (MineContainerView* view = container_view.Get())
        if (auto* locations = Hollin::Beans::Find<ILocationsViewSource>()) view->SetSprite(locations->GetCurrentSpriteCurrency());
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->StopAllTransactions();
    // Needs the miners already in place: it hands them their equipment and walk distance for the
    // new view.
    ValidateViewMine();
    Show();
}

void MineLine::Show() {
    if (engine::GameObject* object = GetGameObject()) object->SetActive(true);
}

void MineLine::Hide() {
    if (engine::GameObject* object = GetGameObject()) object->SetActive(false);
}

// Hides the parts one by one and leaves the shaft's own object active, unlike Hide. Active()
// therefore does not change, and upgrade counts go on while the shaft is out of sight.
void MineLine::Invisible() {
    for (MineWorker* worker : Workers()) worker->Invisible();
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->GetGameObject()->SetActive(false);
    if (engine::GameObject* canvas = m_Canvas.Get()) canvas->SetActive(false);
    if (engine::GameObject* root = view_rootMine.Get()) root->SetActive(false);
    if (ui::Text* label = id_label.Get()) label->GetGameObject()->SetActive(false);
}

void MineLine::Visible() {
    for (MineWorker* worker : Workers()) worker->Visible();
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->GetGameObject()->SetActive(true);
    if (engine::GameObject* canvas = m_Canvas.Get()) canvas->SetActive(true);
    if (engine::GameObject* root = view_rootMine.Get()) root->SetActive(true);
    if (ui::Text* label = id_label.Get()) label->GetGameObject()->SetActive(true);
}

void MineLine::OnDestroy() {
    // Makes a count still running on the thread pool stale, so its result is not applied to a
    // shaft that is going away.
    ++m_RecalculateRequest;
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->StopAllTransactions();
}

// ---------------------------------------------------------------- state

bool MineLine::Active() const {
    // An inactive parent makes this false too, even when the shaft's own object is switched on.
    const engine::GameObject* object = GetGameObject();
    return object && object->ActiveInHierarchy();
}

bool MineLine::HasManager() const {
    auto* managers = Hollin::Beans::Find<IManagerController>();
    return managers && managers->HasPlacedManager(m_LineKey);
}

// Without a parameter unit the cost factor is a neutral 1.
double MineLine::UpgradeMul() const { return m_ParametresUnit ? m_ParametresUnit->GetParamMul(ProdParamType::UpgradeCost) : 1.0; }

int MineLine::PrestigeLevel() const {
    auto* prestige = Hollin::Beans::Find<IPrestigeController>();
    return prestige ? prestige->GetPrestigeLevel() : 0;
}

int MineLine::ViewID() const {
    return m_Configs && m_Configs->BigUpdateConfig() ? m_Configs->BigUpdateConfig()->GetViewID(Level()) : 0;
}

// Builds a fresh list and leaves out miners that no longer exist, so it can be shorter than
// m_Workers. Loops over it stay valid when m_Workers changes underneath, but its positions must
// not be used as indices for RemoveWorker.
std::vector<MineWorker*> MineLine::Workers() const {
    std::vector<MineWorker*> out;
    for (const auto& worker : m_Workers)
        if (MineWorker* w = worker.Get()) out.push_back(w);
    return out;
}

// Null when no configs are bound or when the view config is of another kind. Callers have to
// handle both.
const MineViewConfig* MineLine::ViewConfig() const {
    return m_Configs ? dynamic_cast<const MineViewConfig*>(m_Configs->ViewConfig().get()) : nullptr;
}

std::string MineLine::ResourceIcon() const {
    return m_Configs && m_Configs->ResourceConfig() ? m_Configs->ResourceConfig()->m_ResourceIcon : std::string();
}

// ---------------------------------------------------------------- miners

CharacterKey MineLine::ActiveCardKey() const {
    if (auto* cards = Hollin::Beans::Find<ICardsController>()) return cards->GetActiveKey(ProductionGroup::Mine);
    return CharacterKey{ProductionGroup::Mine, 1, Sex::Male};
}

CharacterData MineLine::GenerateNewCharacter() {
    if (auto* cards = Hollin::Beans::Find<ICardsController>()) return cards->GenerateCharacterData(ProductionGroup::Mine);
    return CharacterData();
}

void MineLine::DestroyWorkers() {
    // Subscriptions go first, so a miner being taken down cannot report a finished cycle into the
    // container.
    m_WorkerSubscriptions.clear();
    for (auto& worker : m_Workers)
        if (MineWorker* w = worker.Get()) {
            w->KillAnimation();
            engine::Object::Destroy(w->GetGameObject());
        }
    m_Workers.clear();
}

// Rebuilds all miners from the record: it fits the character list to the table's count at the
// current level, matches each character to the card's sex, then creates one miner per character.
// Existing miners are destroyed even if the call then stops for lack of a record or table. Effects
// are not counted here, only the table.
void MineLine::ValidateWorkers(const CharacterKey& key) {
    DestroyWorkers();
    if (!m_Data || !m_Configs || !m_Configs->ParamsConfig()) return;
    const ProductionLineConfig& table = *m_Configs->ParamsConfig();
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    // The result is written back: with a 100-level table, a stored 120 becomes 100 in the record
    // itself.
    m_Data->level = std::clamp(m_Data->level, 0, std::max(0, table.MaxLevels()));
    int count = static_cast<int>(table.GetParamValueAtLevel(ProdParamType::WorkersCount, m_Data->level));
    if (count > kMaxWorkers) {
        DebugExtension::LogError(*this, "the table asks for " + std::to_string(count) + " miners, kept to " + std::to_string(kMaxWorkers));
        count = kMaxWorkers;
    }
    count = std::max(count, 0);
    auto& characters = m_Data->characters_customization;
    // Surplus characters are cut from the end, and missing ones are generated. With 5 stored and a
    // count of 3, the first three keep their looks.
    if (static_cast<int>(characters.size()) > count) characters.resize(static_cast<std::size_t>(count));
    while (static_cast<int>(characters.size()) < count) characters.push_back(GenerateNewCharacter());
    CharacterController* looks = CharacterController::Instance();
    for (auto& character : characters) {
        // A character that already has the card's sex keeps its look across rebuilds. Only the
        // others are made anew.
        if (character.sex == key.sex) continue;
        if (looks) {
            character = looks->GenerateCharacterData(key.sex);
        } else {
            character = CharacterData();
            character.sex = key.sex;
        }
    }
    // CreateWorker raises OnWorkerCountChanged for each miner, and a listener may reach the
    // record. Looping over a copy keeps the iteration valid whatever happens to the list.
    const std::vector<CharacterData> snapshot = characters;
    for (std::size_t i = 0; i < snapshot.size(); ++i) CreateWorker(static_cast<int>(i), snapshot[i], key);
    SetWorkerMineEquip();
    if (HasManager()) ActivateIdleWorkers();
    // The progress display belongs to a lone miner. It is decided after the loop, when the final
    // number is known.
    const bool single = m_Workers.size() == 1;
    for (MineWorker* worker : Workers()) {
        worker->SetShowProgress(single);
        worker->SetBaseWalkDistance(GetDistanceWalk(*worker));
    }
    PlaceStopAnchor();
}

// Makes one miner and appends it to m_Workers. It expects the record and the parameter unit to be
// set, and it leaves the miner neither started nor idled: the caller decides that.
void MineLine::CreateWorker(int id, const CharacterData& character, const CharacterKey& key) {
    engine::GameObject* parent = workers_parent ? workers_parent.Get() : GetGameObject();
    MineWorker* worker = nullptr;
    // The template may be unset or may return null. Either way a bare "Miner" object is made, so
    // worker is not null below.
    if (m_WorkerTemplate) worker = m_WorkerTemplate(parent);
    if (!worker) worker = engine::GameObject::Create("Miner", parent)->AddComponent<MineWorker>();
    Character* look = nullptr;
    if (CharacterController* looks = CharacterController::Instance()) look = looks->LoadWorker(key, character);
    // Without a figure, the plain miner wears the picture of his card's figure when it has one
    // (a skin card's "miner_card_<figure>").
    if (!look)
        if (auto* facing = worker->GetGameObject()->GetComponent<WalkFacing>())
            if (ui::SpriteRenderer* sprite = facing->sprite.Get()) {
                const std::string skin = "miner_card_" + std::to_string(key.id);
                // The picture is swapped only when the file for that card id resolves. For id 7
                // that is "Sprites/miner_card_7.png", and otherwise the sprite stays as it was.
                if (engine::Resources::Resolve("Sprites/" + skin + ".png")) sprite->sprite = skin;
            }
    worker->Init(id, a.Get(), b.Get(), m_ParametresUnit, look, Locations::Current(), ::LineKey::Mine(m_Data->id));
    worker->Level = m_Data->level;
    // One subscription is pushed per miner, in the same order as m_Workers. RemoveWorker erases
    // both lists at the same index and relies on this.
    m_WorkerSubscriptions.push_back(worker->OnCycleComplete().Subscribe([this](Worker& done) {
        if (auto* miner = dynamic_cast<MineWorker*>(&done)) ListenWorkerComplete(*miner);
    }));
    if (const MineViewConfig* view = ViewConfig()) worker->WorkEquipment = view->GetAnimKey(ViewID());
    worker->SetCardsBonus();
    worker->SetMaxCargoAmount();
    m_Workers.emplace_back(worker);
    worker->SetBaseWalkDistance(GetDistanceWalk(*worker));
    PlaceStopAnchor();
    // Raised last, so listeners find the new miner already in the list and set up.
    OnWorkerCountChanged.Invoke();
}

// Grows the shaft by one miner and by one character in the record, so the addition is stored too.
// At the cap it logs and changes nothing, which lets callers loop without checking the limit.
void MineLine::AddNewWorker() {
    if (!m_Data || !m_ParametresUnit) return;
    if (static_cast<int>(m_Workers.size()) >= kMaxWorkers) {
        DebugExtension::LogError(*this, "a shaft has at most " + std::to_string(kMaxWorkers) + " miners");
        return;
    }
    // Taken before the push, so it is the position the new character is about to get.
    const int index = static_cast<int>(m_Data->characters_customization.size());
    m_Data->characters_customization.push_back(GenerateNewCharacter());
    CreateWorker(index, m_Data->characters_customization.back(), ActiveCardKey());
    if (MineWorker* worker = m_Workers.back().Get()) ActivateWorkerIfManager(*worker);
}

// Takes out the miner, its subscription and its character at one index, keeping the three lists
// aligned. A wrong index is logged and nothing is changed.
void MineLine::RemoveWorker(int index) {
    if (index < 0 || index >= static_cast<int>(m_Workers.size())) {
        DebugExtension::LogError(*this, "wrong worker index " + std::to_string(index) + ", but count workers is " +
                                            std::to_string(m_Workers.size()));
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // The character list is checked on its own, since its length belongs to the record and need
    // not equal the number of miners.
    if (m_Data && i < m_Data->characters_customization.size())
        m_Data->characters_customization.erase(m_Data->characters_customization.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < m_WorkerSubscriptions.size()) m_WorkerSubscriptions.erase(m_WorkerSubscriptions.begin() + static_cast<std::ptrdiff_t>(i));
    if (MineWorker* worker = m_Workers[i].Get()) {
        worker->KillAnimation();
        engine::Object::Destroy(worker->GetGameObject());
    }
    m_Workers.erase(m_Workers.begin() + static_cast<std::ptrdiff_t>(i));
    OnWorkerCountChanged.Invoke();
}

// With a manager the miner goes straight into the next cycle. Without one it idles until
// ActivateIdleWorkers starts it, for instance after a tap.
void MineLine::ActivateWorkerIfManager(MineWorker& worker) {
    if (HasManager()) worker.StartNewCycle();
    else worker.StartIdle();
}

void MineLine::ActivateIdleWorkers() {
    tween::Tween::DelayedCall(0.05f, [this] {
        // The miners are read when the delay ends, not when it starts, so those removed meanwhile
        // are skipped and those added are included. Miners already working are left alone.
        for (MineWorker* worker : Workers())
            if (worker->IsIdle()) worker->StartNewCycle();
    })->SetTarget(this);
}

// Gives every character a new look for the card, even where the sex stays the same, then rebuilds
// the miners. ValidateWorkers finds the sexes already matching and keeps these looks.
void MineLine::SwapCard(const CharacterKey& key) {
    if (!m_Data) return;
    CharacterController* looks = CharacterController::Instance();
    for (auto& character : m_Data->characters_customization) {
        if (looks) character = looks->GenerateCharacterData(key.sex);
        else character.sex = key.sex;
    }
    ValidateWorkers(key);
}

void MineLine::SetWorkerMineEquip() {
    const MineViewConfig* view = ViewConfig();
    if (!view) return;
    const WorkerEquipKey key = view->GetAnimKey(ViewID());
    for (MineWorker* worker : Workers()) worker->WorkEquipment = key;
}

// Takes the first row whose Level is strictly above the miner's, so the rows must be in ascending
// order. With rows at 10 and 25, a miner at level 9 uses the first and one at level 10 the second.
// The base move time is then multiplied by that row's Time: 4 times 0.5 gives 2.
float MineLine::GetDistanceWalk(const MineWorker& worker) const {
    const MineViewConfig* view = ViewConfig();
    if (view && m_ParametresUnit)
        for (const auto& row : view->timeMoovingMiners)
            if (row.Level > static_cast<float>(worker.Level))
                return static_cast<float>(m_ParametresUnit->GetParamBaseValue(ProdParamType::MoveTime, Level()) * row.Time);
    // Also reached without a view config or a parameter unit, not just when the level lies beyond
    // the last row.
    DebugExtension::LogError(*this, "The required miner movement distance was not found");
    return 0.1f;
}

float MineLine::GetDistanceWalk() const {
    // The first live miner's walk. The income reads it every second, so no list of the
    // miners is made for it.
    for (const auto& worker : m_Workers)
        if (const MineWorker* first = worker.Get()) return GetDistanceWalk(*first);
    return 2.0f;
}

// The stop point shifts by a fixed step per view: with positionB 2, stepPositionB 0.5 and view 3
// it is 3.5. Without a view config the anchor's own x is returned, so PlaceStopAnchor leaves it
// where it stands.
float MineLine::CalculateEndMinerPosition(int viewId) const {
    if (const MineViewConfig* view = ViewConfig()) return view->positionB + view->stepPositionB * static_cast<float>(viewId);
    return b ? b->localPosition.x : 0.0f;
}

void MineLine::PlaceStopAnchor() {
    if (engine::GameObject* stop = b.Get()) stop->localPosition.x = CalculateEndMinerPosition(ViewID());
}

void MineLine::UpdateWorkersSetMaxCargoAmount() {
    for (MineWorker* worker : Workers()) worker->SetMaxCargoAmount();
}

// ---------------------------------------------------------------- container

void MineLine::SetContainerAmount(const BigIntegerWrapper& value) {
    // Every change of the amount goes through here, so record, label, goods and listeners stay in
    // step. The copy is taken before the stored amount is written, since the argument may refer to
    // that same amount.
    BigIntegerWrapper amount = value.Copy();
    if (m_Data) {
        // An existing amount is overwritten in place, so others sharing the pointer see the new
        // value. A new object is made only when the record has none.
        if (m_Data->m_ContainerAmount) *m_Data->m_ContainerAmount = amount;
        else m_Data->m_ContainerAmount = std::make_shared<BigIntegerWrapper>(amount);
    }
    if (MineContainerView* view = container_view.Get()) view->SetValue(amount);
    if (MineView* mine = m_ViewMine.Get())
        if (engine::GameObject* goods = mine->Goods()) goods->SetActive(amount.Sign() > 0);
    m_OnResourcesChanged.Invoke(amount);
}

const BigIntegerWrapper& MineLine::ContainerAmount() const {
    // The function returns a reference, so the empty case needs an object that outlives the call.
    static const BigIntegerWrapper zero;
    return m_Data && m_Data->m_ContainerAmount ? *m_Data->m_ContainerAmount : zero;
}

// Only tells what could be taken and takes nothing. Asking for 50 from a container holding 30
// gives 30.
BigIntegerWrapper MineLine::RequestResources(const BigIntegerWrapper& request) const {
    return BigIntegerWrapper::Min(request, ContainerAmount()).Copy();
}

// Returns what was really removed, which can be less than asked, so the container does not fall
// below zero. A request for 50 from 30 returns 30 and leaves 0, which also hides the goods.
BigIntegerWrapper MineLine::LoadOutResources(const BigIntegerWrapper& request) {
    BigIntegerWrapper taken = RequestResources(request);
    SetContainerAmount(ContainerAmount() - taken);
    return taken;
}

// Books one finished cycle and then starts the next. Say the miner brings 100 and the processor
// leaves 80: the miner's cargo is set to 80, bonuses of 2 and 1.5 raise the amount to 240, and 240
// goes into the container.
void MineLine::ListenWorkerComplete(MineWorker& worker) {
    BigIntegerWrapper amount;
    if (auto* processor = Hollin::Beans::Find<IWorkCompleteProcessor>())
        amount = processor->WorkComplete(worker, m_LineKey, PassiveBoostType::TeleportFromShaftToTrade);
    else
        amount = worker.CargoAmount().Copy();
    // The miner now carries only what the teleport share left: an effect that takes the load
    // after the shaft must not sell the share a second time.
    worker.SetCargoAmount(amount.Copy());
    amount = amount * static_cast<double>(SuperManagerBonus(m_EffectSuperManagersController, "PiggyBank", m_LineKey));
    amount = amount * static_cast<double>(SuperManagerBonus(m_EffectSuperManagersController, kTeleportToTradeClownNimble, m_LineKey));
    SetContainerAmount(ContainerAmount() + amount);
    // The miner restarts only after his load has been booked, because the new cycle must not touch
    // cargo that is still being counted.
    ActivateWorkerIfManager(worker);
    OnCycleComplete.Invoke(*this);
}

void MineLine::PlayAnimBukket(float time, float duration) {
    MineView* view = m_ViewMine.Get();
    engine::GameObject* bucket = view ? view->Bukket() : nullptr;
    if (!bucket) return;
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->CreateTransaction(1, bucket->GetPosition());
    // The tween outlives this call, and ValidateViewMine may destroy the bucket meanwhile. The
    // reference is tested at each step, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> target(bucket);
    auto rotate = [target](float angle, float seconds) {
        return tween::Tween::To<float>([target] { return target ? target->localRotation : 0.0f; },
                                       [target](float value) {
                                           if (target) target->localRotation = value;
                                       },
                                       angle, seconds)
            ->SetEase(tween::Ease::Linear);
    };
    engine::Ref<FountainAnim> fountain(fountainAnim.Get());
    tween::Sequence::Create()
        ->Append(rotate(50.0f, duration))
        ->AppendInterval(std::max(time, duration))
        ->Append(rotate(0.0f, duration))
        ->AppendCallback([fountain] {
            if (fountain) fountain->StopTransaction(1);
        })
        ->SetTarget(bucket);
}

std::optional<EffectAtLine> MineLine::GetEffectAtLine() const {
    if (!m_ParametresUnit) return std::nullopt;
    return EffectAtLine(m_LineKey, m_ParametresUnit->Effects());
}

// ---------------------------------------------------------------- views

void MineLine::ValidateViewMine() {
    // The former view is destroyed and both references are cleared first, so if no new prefab can
    // be made the shaft has no view instead of a stale one.
    if (engine::GameObject* old = m_ViewObject.Get()) engine::Object::Destroy(old);
    m_ViewObject = nullptr;
    m_ViewMine = nullptr;
    const MineViewConfig* view = ViewConfig();
    const SimpleLineViewConfig* lineView = m_Configs ? m_Configs->ViewConfig().get() : nullptr;
    const std::string icon = ResourceIcon();
    if (lineView) {
        const std::string name = lineView->GetView(ViewID());
        if (!name.empty())
            if (engine::GameObject* made = LineViewPrefab::Instantiate(name, view_rootMine ? view_rootMine.Get() : GetGameObject())) {
                m_ViewObject = made;
                m_ViewMine = made->GetComponent<MineView>();
                // The view component may sit on the prefab's root or deeper down, so the children
                // are searched only when the root has none.
                if (!m_ViewMine) m_ViewMine = made->GetComponentInChildren<MineView>(true);
            }
    }
    if (MineView* mine = m_ViewMine.Get()) {
        mine->SetBukkitResource(icon);
        // Safe to read m_Configs unchecked: a view was found, and that happens only when lineView
        // came from these configs.
        const auto& resources = m_Configs->ResourceConfig();
        if (m_Configs->NeedReplaceShaftGroundMaterial() && resources) mine->SetGroundMaterial(resources->m_ShaftGroundMaterial);
        if (m_Configs->NeedReplaceShaftInGroundResource()) mine->SetInGroundResources(icon);
        if (engine::GameObject* goods = mine->Goods()) goods->SetActive(ContainerAmount().Sign() > 0);
    }
    SetWorkerMineEquip();
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->SetNewPrefab(view ? view->fountain_item : std::string(), icon);
    for (MineWorker* worker : Workers()) {
        const float distance = GetDistanceWalk(*worker);
        // Both values come from GetDistanceWalk, so an unchanged distance compares exactly equal
        // and the miner's cycle is not interrupted.
        if (worker->BaseWalkDistance() == distance) continue;
        worker->SetBaseWalkDistance(distance);
        // A miner on his way to the lift finishes that walk, so his load is not lost. The others
        // drop their current animation and begin again with the new distance.
        if (worker->IsGoLift()) continue;
        worker->KillAnimation();
        ActivateWorkerIfManager(*worker);
    }
    UpdateWorkersSetMaxCargoAmount();
    PlaceStopAnchor();
}

// ---------------------------------------------------------------- upgrades

int MineLine::NextBigUpdateReward() const { return m_Configs ? m_Configs->NextBigUpdateReward(PrestigeLevel()) : 0; }

bool MineLine::HasNextBigUpdate() const { return m_Configs && m_Configs->HasNextBigUpdate(Level(), PrestigeLevel()); }

int MineLine::NextBigUpdate() const { return NextBigUpdateByLevel(Level()); }

// Gives -1 without configs, so callers can tell "no such level" from a real one.
int MineLine::NextBigUpdateByLevel(int level) const {
    return m_Configs ? m_Configs->NextBigUpdateAfter(level, Level(), PrestigeLevel()) : -1;
}

int MineLine::PrevBigUpdate() const { return m_Configs ? m_Configs->PrevBigUpdate(Level()) : 0; }

// The price at the table is reduced or raised by four factors in turn: the unit's upgrade
// multiplier, the passive discount, the balance multiplier and the super manager bonus. A price of
// 1000 with a 0.25 discount, a balance of 2 and a bonus of 0.5 becomes 750, 1500 and then 750.
BigIntegerWrapper MineLine::GetPriceForLevels(int levels) const {
    if (!m_Configs || !m_Configs->ParamsConfig()) return BigIntegerWrapper();
    BigIntegerWrapper price =
        UpgradeUtils::GetPriceForLevels(*m_Configs->ParamsConfig(), Level(), levels, UpgradeMul(), ProductionGroup::Mine);
    auto* passive = Hollin::Beans::Find<IPassiveBoostController>();
    const double boost = passive ? passive->GetBoostAtLocation(PassiveBoostType::ReducedCostUpgradeShaft, Locations::Current()) : 0.0;
    // The floor at 0 keeps a discount above 1 from turning the price negative: 1.2 gives a factor
    // of 0, not -0.2.
    price = price * std::max(0.0, 1.0 - boost);
    if (m_BalanceHolder) price = price * m_BalanceHolder->GetMultiplier(ProdParamType::UpgradeCost, Level(), m_LineKey);
    price = price * static_cast<double>(SuperManagerBonus(m_EffectSuperManagersController, "UpgradeCost", m_LineKey));
    return price;
}

int MineLine::GetMaxLevelsToUpgrade() const {
    if (!m_Configs || !m_Configs->ParamsConfig()) return 0;
    auto* wallet = Hollin::Beans::Find<ISoftCurrencyController>();
    const BigIntegerWrapper money = wallet ? wallet->CurrentValue() : BigIntegerWrapper();
    return UpgradeUtils::GetMaxLevelsToBuyNow(*m_Configs->ParamsConfig(), Level(), money, UpgradeMul());
}

void MineLine::BuyUpgrade(int levels) { Upgrade(levels, true); }

void MineLine::BuyUpgradeCheart(int levels) { Upgrade(levels, false); }

// Shared path of the paid and the free upgrade. The level is stored first, then miners, button,
// listeners and view follow, so each of them already reads the new level. A refused payment
// returns before any of that.
void MineLine::Upgrade(int levels, bool paid) {
    if (!m_Data || !m_Configs || !m_Configs->ParamsConfig()) {
        DebugExtension::LogError(*this, "the shaft is not set up");
        return;
    }
    const int level = Level();
    // The request is cut to what the shaft may still gain, and zero or less ends the call without
    // any event.
    levels = LineUpgrade::AllowedLevels(*this, level, MaxLvl(), levels);
    if (levels <= 0) return;
    const int newLevel = level + levels;
    auto setLevel = [this](int value) { m_Data->level = value; };
    if (!paid) setLevel(newLevel);
    else if (!LineUpgrade::Pay(*this, Hollin::Beans::Find<ISoftCurrencyController>(), level, levels, [this](int count) { return GetPriceForLevels(count); }, setLevel))
        return;
    SetNewLevelToWorkers(level, newLevel);
    if (LineUpgradeButton* button = upgrade_button.Get()) button->SetLevel(newLevel);
    m_OnUpgraded.Invoke(m_Data->id, newLevel);
    SendAnalitic(newLevel, levels);
    OnUpgradeMine.Invoke(m_Data->id, newLevel);
    if (paid) OnUpgrade.Invoke(levels);
    // A new look rebuilds the view, which refreshes the cargo limits as well. Otherwise only the
    // limits need renewing.
    if (m_Configs->BigUpdateConfig() && m_Configs->BigUpdateConfig()->HasViewUpdate(level, newLevel)) ValidateViewMine();
    else UpdateWorkersSetMaxCargoAmount();
    if (paid) DebugExtension::Log(*this, "Upgrade bought, levels " + std::to_string(levels));
}

// Miners are added by the difference between two table counts, not by comparing with those
// present, so extra ones from a manager effect stay. Going from a level with 2 to a level with 4
// adds 2.
void MineLine::SetNewLevelToWorkers(int prevLevel, int newLevel) {
    for (MineWorker* worker : Workers()) worker->Level = newLevel;
    const ProductionLineConfig& table = *m_Configs->ParamsConfig();
    const BigIntegerWrapper added = table.GetWorkersCount(newLevel) - table.GetWorkersCount(prevLevel);
    DebugExtension::Log(*this, "adding workers " + added.ToString());
    if (added.Sign() <= 0) return;
    // Limited before the big number is narrowed to a long, so a huge table value cannot overflow.
    // AddNewWorker still enforces the total.
    const long count = added > kMaxWorkers ? kMaxWorkers : added.Value().get_si();
    for (long i = 0; i < count; ++i) AddNewWorker();
}

void MineLine::ApplyMaxLevels(int count) {
    if (count == m_LevelsToUpgrade) return;
    // Stored before the event, so a listener that asks LevelsToUpgrade() gets the new count. An
    // unchanged count raises nothing.
    m_LevelsToUpgrade = count;
    m_OnMaxLevelsToUpgradeChanged.Invoke(count);
    LineUpgrade::ShowArrows(upgrade_button.Get(), count);
}

// Answers from the cached count when it still holds for this table, level, multiplier and balance,
// and starts a background job otherwise. An inactive shaft, or one without a table, does nothing
// and returns a finished task.
tasks::Task<> MineLine::RecalculateMaxLevelsToUpgrade(const ReadOnlyAmount*) {
    if (!Active() || !m_Configs || !m_Configs->ParamsConfig()) return tasks::CompletedTask();
    auto* wallet = Hollin::Beans::Find<ISoftCurrencyController>();
    BigIntegerWrapper money = wallet ? wallet->CurrentValue() : BigIntegerWrapper();
    if (m_Affordable.Holds(*m_Configs->ParamsConfig(), Level(), UpgradeMul(), money)) {
        // The wallet moved within what the last count holds for: no job. One still on its way
        // was made for another balance.
        ++m_RecalculateRequest;
        ApplyMaxLevels(m_Affordable.count);
        // Every sale moves the wallet: a count already done stands for this one too.
        if (!m_LastRecalculation.IsCompletedSuccessfully()) m_LastRecalculation = tasks::CompletedTask();
        return m_LastRecalculation;
    }
    // The job gets its own copies: the table (shared, its cache is guarded), the level, the
    // multiplier and the balance, all taken here on the main thread.
    Snapshot snapshot;
    snapshot.level = Level();
    snapshot.mul = UpgradeMul();
    snapshot.data = m_Data;
    auto count = tasks::RunInBackground([config = m_Configs->ParamsConfig(), level = snapshot.level, mul = snapshot.mul,
                                         money = std::move(money)] {
        return UpgradeUtils::CountAffordableLevels(*config, level, money, mul);
    });
    // The number is raised and passed on in one step, so only the newest job finds its own number
    // still current when it returns.
    m_LastRecalculation = Recalculate(engine::Ref<MineLine>(this), std::move(count), std::move(snapshot), ++m_RecalculateRequest);
    return m_LastRecalculation;
}

// Static, with its arguments taken by value: the coroutine keeps them across the wait, so it does
// not depend on the shaft still being alive. The shaft is reached again only through the
// reference.
tasks::Task<> MineLine::Recalculate(engine::Ref<MineLine> self, tasks::Task<AffordableLevels> job, Snapshot snapshot,
                                    std::uint64_t request) {
    AffordableLevels counted = co_await job;
    MineLine* line = self.Get();
    // A newer request, a rebinding or the shaft's end makes this count stale.
    if (!line || line->m_RecalculateRequest != request || line->m_Data != snapshot.data) co_return;
    // These values can change without raising the request number, so they are compared with the
    // snapshot. On a mismatch the count is thrown away and a new request is made.
    if (line->Level() != snapshot.level || line->UpgradeMul() != snapshot.mul) {
        // The level or a price changed without a new request: count again from now.
        line->RecalculateMaxLevelsToUpgrade();
        co_return;
    }
    // Read before the move below hands the counted result over to the cache.
    const int count = counted.count;
    line->m_Affordable = std::move(counted);
    line->ApplyMaxLevels(count);
}

// Empties the cache before asking again, so the count is made afresh under the new cost. Listeners
// learn of the price change at once, without waiting for a background count.
void MineLine::AfterCostEffectChanged() {
    m_Affordable = {};
    RecalculateMaxLevelsToUpgrade();
    m_OnUpgradePriceChanged.Invoke();
}

void MineLine::SendAnalitic(int newLevel, int levels) {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics || !m_Data) return;
    try {
        const LocationKey current = Locations::Current();
        nlohmann::json parameters = nlohmann::json::object();
        parameters["MineID"] = static_cast<int>(current.location);
        // The event location reports prestige 0. Elsewhere the stored level is sent, and the field
        // is left out when none is stored.
        if (current.island == Island::EventLocation) {
            parameters["PrestigeNumber"] = 0;
        } else if (auto* prestige = Hollin::Beans::Find<IPrestigeController>()) {
            if (std::optional<int> stored = prestige->FindPrestigeLevel(current)) parameters["PrestigeNumber"] = *stored;
        }
        parameters["Level"] = newLevel;
        parameters["UnlockPerCash"] = false;
        parameters["UpgradeMultiply"] = levels;
        // The event name uses the raw id, so the shaft labelled 1 reports as "Shaft0".
        analytics->LogEvent("Shaft" + std::to_string(m_Data->id), parameters, services::AnalyticType::ProductAnalytics);
    } catch (const std::exception& e) {
        // Upgrade calls this halfway through, so an exception ends here in the log and the
        // remaining upgrade steps still run.
        DebugExtension::LogError(*this, e.what());
    }
}

// ---------------------------------------------------------------- manager effects

void MineLine::SetManagerEffect(const ProductionEffect* effect, const ::LineKey& line) {
    // Adds the effect to the parameter unit and then adds miners up to the target the effect
    // allows. The unit has to know the effect first, because the prices and worker counts below
    // are read from it.
    if (!effect) return DebugExtension::LogError(*this, "effect == null");
    if (!m_ParametresUnit) return DebugExtension::LogError(*this, "ParametresUnit == null");
    m_ParametresUnit->AddEffect(*effect, line);
    if (effect->type == ProdParamType::UpgradeCost) AfterCostEffectChanged();
    for (MineWorker* worker : Workers())
        if (Face* face = worker->GetFace()) SelectFaceExpressionCommand(face, FaceExpression::Shocked).Execute();
    const int current = static_cast<int>(m_Workers.size());
    const float bonus = SuperManagerBonus(m_EffectSuperManagersController, "WorkersCount", m_LineKey);
    double target;
    if (effect->type == ProdParamType::MaxWorkersAndSpeedWork || bonus == 0.0f) {
        target = m_ParametresUnit->GetParamMaxValue(ProdParamType::WorkersCount);
    } else if (current == 0) {
        // No miner to scale from: the level's own count.
        target = m_ParametresUnit->GetParamValue(ProdParamType::WorkersCount, Level(), m_LineKey);
    } else {
        // The bonus is shared over the present miners and the excess over 1 is added to their
        // number. With 2 miners and a bonus of 6 the target is 3 - 1 + 2 = 4. With 1 miner and the
        // neutral bonus 1 it is 1, so nobody is added.
        target = static_cast<double>(bonus) / current - 1.0 + current;
    }
    // An infinite or undefined target is dropped here, before it could be cast to an int.
    if (!std::isfinite(target) || target <= current) return;
    // The target is capped before the subtraction and fractions round up: a target of 2.5 with 2
    // miners adds 1, and a target of 1000 with 60 miners adds 4.
    const int add = static_cast<int>(std::ceil(std::min(target, static_cast<double>(kMaxWorkers)) - current));
    for (int i = 0; i < add; ++i) AddNewWorker();
}

void MineLine::RemoveManagerEffect(const ProductionEffect* effect, const ::LineKey& line) {
    if (!effect) return DebugExtension::LogError(*this, "effect == null");
    if (!m_ParametresUnit) return DebugExtension::LogError(*this, "ParametresUnit == null");
    m_ParametresUnit->RemoveEffect(*effect, line);
    if (effect->type == ProdParamType::UpgradeCost) AfterCostEffectChanged();
    for (MineWorker* worker : Workers())
        if (Face* face = worker->GetFace())
            SelectFaceExpressionForTimePeriodCommand(face, FaceExpression::Tired, FaceExpression::Relaxed, 10.0f).Execute();
    // Read after the effect has left the unit, so it is the number of miners the shaft keeps
    // without it.
    const double keep = m_ParametresUnit->GetParamValue(ProdParamType::WorkersCount, Level(), m_LineKey);
    const int current = static_cast<int>(m_Workers.size());
    if (!std::isfinite(keep) || current <= keep) return;
    // Rounds up, so no more than the kept number remain: 4 miners with 2.5 to keep lose 2.
    const int remove = static_cast<int>(std::ceil(current - keep));
    // Removal goes from the end, so the longest-standing miners and their characters stay at their
    // indices. The emptiness check ends the loop if the kept number is below zero.
    for (int i = 0; i < remove && !m_Workers.empty(); ++i) RemoveWorker(static_cast<int>(m_Workers.size()) - 1);
}
