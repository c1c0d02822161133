/*
 * Runs the lift: a single cabin brings goods from the shafts into a container, and other code
 * draws them out through LoadOutResources. Level, container amount and worker look live in a
 * record per location, and most methods work on the active location's record. A location switch
 * needs LocationChanged first, which selects the record and configs, then AfterLocationChanged,
 * which rebuilds views and cabin from them. Each finished cabin cycle comes back to
 * ListenWorkerCompleteCycle, which fills the container and decides whether another cycle starts.
 * Managers, cards, new shafts and upgrades act on the same cabin through the listeners.
 */
#include "production/Lift/LiftController.h"

#include <cmath>

#include "core/CustomEventTrigger.h"
#include "core/DebugExtension.h"
#include "platform/engine/Engine.h"
#include "production/Characters/CharacterController.h"
#include "production/Characters/Face.h"
#include "production/Characters/SelectFaceExpressionCommand.h"
#include "production/Characters/SelectFaceExpressionForTimePeriodCommand.h"
#include "production/Effects/ProductionEffect.h"
#include "production/IMinesState.h"
#include "production/Lift/LiftBlockElement.h"
#include "production/Lift/RopeHeight.h"
#include "production/LocationConfig.h"
#include "production/Locations.h"
#include "production/Mine/MineLine.h"
#include "core/Hollin/Beans.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/IWorkCompleteProcessor.h"
#include "core/Hollin/Beans.h"
#include "production/Views/LineViewPrefab.h"

using Utility::Datas::BigIntegerWrapper;

LiftController::LiftController() : LocationLineController(::LineKey::Lift()) {}

// ---------------------------------------------------------------- start-up

void LiftController::Preload() {
    // The views placed in the scene are cleared once only; a later call would otherwise destroy
    // the views built since by ValidateView.
    if (!FirstPreload()) return;
    if (LiftWorker* cabin = worker.Get()) {
        m_ViewRootBox = cabin->liftBoxRoot;
        if (FountainAnim* fountain = cabin->fountainAnim.Get()) fountain->Init();
    }
    LineViewPrefab::DestroyChildren(view_root_lift.Get());
    LineViewPrefab::DestroyChildren(m_ViewRootBox.Get());
}

void LiftController::Init() {
    SubscribeManagers();
    SubscribeCards(m_CardsCollection.Get());
    if (IMinesState* mines = m_Mines.Get())
        m_MineAdded = mines->OnMineAdded().Subscribe([this](int index) {
            // A new shaft gets the lift's piece beside it, as those at the location's start.
            ValidateViewBlockLift();
            SetLiftBottomPosition(index);
            MineAddedActivateWorkerIfManager(index);
        });
    // The location is applied before the worker and the upgrade are initialised, because the
    // record and configs they rely on are chosen here.
    const LocationKey current = Locations::Current();
    LocationChanged(current);
    AfterLocationChanged(current);
    InitWorker();
    InitUpgrade();
    ValidateUpgradeView();
    // The amount does not change here. Setting it again passes the stored number to the label, the
    // resource listeners and the goods on the lift view.
    SetContainerAmount(ContainerAmount());
}

void LiftController::InitWorker() {
    LiftWorker* cabin = worker.Get();
    if (!cabin) return;
    m_WorkerComplete = cabin->OnCycleComplete().Subscribe([this](Worker& sender) { ListenWorkerCompleteCycle(sender); });
    // Enabling the cabin checks the rope again, so that it is shown and tied to the cabin once
    // more.
    m_WorkerEnabled = cabin->OnEnableWorker.Subscribe([this] { ValidateRope(); });
}

// ---------------------------------------------------------------- save

LiftData LiftController::GenerateNewData(const LocationKey& key) const {
    // A new record starts with one look, since the single cabin reads its look from index 0.
    LiftData data;
    data.location = key;
    data.characters_customization.push_back(NewLook());
    return data;
}

void LiftController::Load(std::unique_ptr<Data> data) {
    m_GlobalData.Load(std::move(data), [this] { return GenerateNewData(LocationKey(Island::Island1, Location::Location1)); });
}

std::optional<int> LiftController::LevelAt(const LocationKey& location) const {
    // A location without a record gives nothing, which callers can tell apart from a stored level
    // of 0; Level() gives 0 in both cases.
    if (const LiftData* record = m_GlobalData->GetLocationData(location)) return record->level;
    return std::nullopt;
}

void LiftController::SetRecordLevel(int level) {
    if (LiftData* record = LocalData()) record->level = level;
}

int LiftController::Level() const {
    const LiftData* record = LocalData();
    return record ? record->level : 0;
}

// ---------------------------------------------------------------- locations

void LiftController::LocationChanged(const LocationKey& key) {
    // The record must exist before its location becomes active, because the container label below
    // already reads it. An existing record is kept, so returning to a location finds its level and
    // goods again.
    if (!m_GlobalData->HasLocation(key)) m_GlobalData->AddLocation(GenerateNewData(key));
    m_GlobalData->SetActiveLocation(key);
    m_Configs = LoadConfigs(key);
    if (ContainerView* label = container_view.Get()) label->SetValue(ContainerAmount().Copy());
}

void LiftController::AfterLocationChanged(const LocationKey& key) {
    // Expects LocationChanged to have run for the same key: the views below come from its configs
    // and the cabin from its record.
    InitProdEffects(key);
    ValidateView();
    ValidateUpgradeView();
    ValidateWorker();
    if (MinesCount() == 0) {
        if (LiftWorker* cabin = worker.Get()) cabin->GetGameObject()->SetActive(false);
    } else {
        // Shafts are indexed from 0, so with 5 shafts the bottom goes to the anchor of shaft 4.
        SetLiftBottomPosition(MinesCount() - 1);
    }
    ValidateRope();
    RecalculateMaxLevelsToUpgrade();
}

void LiftController::ValidateWorker() {
    LiftWorker* cabin = worker.Get();
    LiftData* record = LocalData();
    if (!cabin || !record) return;
    // Brings the cabin in line with the active record. The maximum cargo is set before
    // ActivateWorkerIfManager, which copies it into m_CachingMaxCargo; in the other order the
    // cache would hold the previous figure.
    cabin->Init(start_position.Get(), m_ParametresUnit, m_GlobalData->ActiveLocation(), ::LineKey::Lift());
    cabin->Level = record->level;
    cabin->SetCardsBonus();
    cabin->SetMaxCargoAmount();
    cabin->UpdateFreeSpace();
    if (record->characters_customization.empty()) record->characters_customization.push_back(NewLook());
    const CharacterKey key = ActiveCardKey();
    if (CharacterController* looks = CharacterController::Instance())
        if (Character* look = looks->LoadWorker(key, record->characters_customization[0])) cabin->SetView(look, 0);
    // This starts a new cycle or puts the cabin in idle, so calling ValidateWorker during a trip
    // does not let that trip run on.
    ActivateWorkerIfManager(*cabin);
    cabin->GetGameObject()->SetActive(MinesCount() > 0);
}

// ---------------------------------------------------------------- views

engine::GameObject* LiftController::MakeView(LiftViewType type, engine::GameObject* parent) const {
    // Gives null without a view config or when the config names no prefab for this type, so
    // callers must accept a missing view. Without a parent the view hangs on the lift's own
    // object.
    const LiftViewConfig* view = ViewConfig();
    if (!view) return nullptr;
    const std::string name = view->GetLiftView(type, ViewID());
    return name.empty() ? nullptr : LineViewPrefab::Instantiate(name, parent ? parent : GetGameObject());
}

void LiftController::ValidateView() {
    // A missing config is only logged. The steps below still run, and the old box, lift and bottom
    // are removed without a replacement.
    if (!ViewConfig()) DebugExtension::LogError(*this, "the lift has no lift view config");
    ValidateViewBox();
    ValidateViewLift();
    ValidateBottomView();
    ValidateWheel();
    ValidateViewBlockLift();
}

void LiftController::ValidateViewBox() {
    if (engine::GameObject* old = m_ViewLiftBox.Get()) engine::Object::Destroy(old);
    m_ViewLiftBox = MakeView(LiftViewType::Box, m_ViewRootBox.Get());
    const LiftViewConfig* view = ViewConfig();
    BoxLiftSlider* boxes = m_ViewLiftBox ? m_ViewLiftBox->GetComponentInChildren<BoxLiftSlider>(true) : nullptr;
    if (boxes && m_Configs) boxes->Init(m_Configs->ResourceConfig().get());
    if (LiftWorker* cabin = worker.Get()) {
        // Passed on even when null, so that the cabin does not keep the slider of the box view
        // just destroyed.
        cabin->SetBoxLiftSlider(boxes);
        cabin->ShowBoxesLoad();
    }
    if (LiftWorker* cabin = worker.Get())
        if (FountainAnim* fountain = cabin->fountainAnim.Get()) {
            fountain->SetNewPrefab(view ? view->FountainItem() : std::string(), ResourceIcon());
            fountain->StopAllTransactions();
        }
}

void LiftController::ValidateViewLift() {
    if (engine::GameObject* old = m_LiftViewObject.Get()) engine::Object::Destroy(old);
    m_LiftViewObject = MakeView(LiftViewType::Lift, view_root_lift.Get());
    // Cleared first because the old pointer belongs to the destroyed object; it stays null if the
    // new prefab has no LiftView.
    m_LiftView = nullptr;
    if (engine::GameObject* made = m_LiftViewObject.Get()) {
        m_LiftView = made->GetComponent<LiftView>();
        if (!m_LiftView) m_LiftView = made->GetComponentInChildren<LiftView>(true);
    }
    // The rope is part of the lift view, so each new view needs its rope shown and tied to the
    // cabin again.
    ValidateRope();
    if (LiftView* lift = m_LiftView.Get()) {
        if (engine::GameObject* goods = lift->Goods()) goods->SetActive(ContainerAmount().Sign() > 0);
        lift->SetResourceIcons(ResourceIcon());
    }
}

void LiftController::ValidateBottomView() {
    if (engine::GameObject* old = m_ViewBottom.Get()) engine::Object::Destroy(old);
    m_ViewBottom = MakeView(LiftViewType::Bottom, bottom_root.Get());
    // The new bottom has to be moved to the deepest shaft, as it is not created at that depth.
    if (MinesCount() > 0) SetLiftBottomPosition(MinesCount() - 1);
}

void LiftController::ValidateWheel() {
    LiftWorker* cabin = worker.Get();
    if (!cabin) return;
    // The list is emptied before it is refilled from the whole scene; otherwise each rebuild would
    // add the same wheels again.
    cabin->wheels.clear();
    for (CircleRotation* wheel : engine::Engine::Get().FindObjectsOfType<CircleRotation>()) cabin->wheels.emplace_back(wheel);
}

void LiftController::ValidateViewBlockLift() {
    IMinesState* mines = m_Mines.Get();
    if (!mines) return;
    for (int i = 0; i < mines->MinesCount(); ++i) {
        MineLine* mine = mines->GetMine(i);
        engine::GameObject* root = mine ? mine->view_rootLiftBlock.Get() : nullptr;
        if (!root) continue;
        // This runs for all shafts whenever one is added, so the old piece is removed first;
        // without that, pieces would pile up beside the older shafts.
        LineViewPrefab::DestroyChildren(root);
        engine::GameObject* block = MakeView(LiftViewType::Block, root);
        if (!block) continue;
        // Overwritten on each pass, so after the loop it refers only to the last piece made.
        m_ViewLiftBlock = block;
        if (m_Configs && m_Configs->NeedReplaceBlockLiftTexture() && m_Configs->ResourceConfig())
            if (auto* element = block->GetComponentInChildren<LiftBlockElement>(true))
                element->SetGroundTexture(m_Configs->ResourceConfig()->m_BlockLiftTexture);
    }
}

void LiftController::SetLiftBottomPosition(int shaft) {
    IMinesState* mines = m_Mines.Get();
    // The cabin's visibility depends on the number of shafts, not on the index passed in, and is
    // updated even when no anchor is found.
    const bool hasShaft = MinesCount() > 0;
    if (engine::GameObject* bottom = m_ViewBottom.Get())
        if (engine::GameObject* anchor = mines ? mines->GetLiftBottomAnchor(shaft) : nullptr) bottom->SetPosition(anchor->GetPosition());
    if (LiftWorker* cabin = worker.Get()) cabin->GetGameObject()->SetActive(hasShaft);
}

void LiftController::ValidateRope() {
    if (LiftView* lift = m_LiftView.Get())
        if (engine::GameObject* rope = lift->Rope()) {
            rope->SetActive(MinesCount() > 0);
            // The rope follows the cabin.
            if (auto* height = rope->GetComponent<RopeHeight>())
                if (LiftWorker* cabin = worker.Get()) height->SetLift(cabin->GetGameObject());
        }
}

// ---------------------------------------------------------------- container

const BigIntegerWrapper& LiftController::ContainerAmount() const {
    // The method returns a reference, so the zero for a missing record must outlive the call.
    static const BigIntegerWrapper zero;
    LiftData* record = LocalData();
    return record ? record->ContainerAmount() : zero;
}

void LiftController::SetContainerAmount(const BigIntegerWrapper& amount) {
    // Copied first because the argument may be a reference to the record's own number, as in Init,
    // and that number is written below.
    const BigIntegerWrapper value = amount.Copy();
    if (LiftData* record = LocalData()) {
        // The record keeps its own number, which the views read live.
        if (record->m_ContainerAmount) *record->m_ContainerAmount = value;
        else record->m_ContainerAmount = std::make_shared<BigIntegerWrapper>(value);
    }
    if (ContainerView* label = container_view.Get()) label->SetValue(value);
    m_OnResourcesChanged.Invoke(value);
    if (LiftView* lift = m_LiftView.Get())
        if (engine::GameObject* goods = lift->Goods()) goods->SetActive(value.Sign() > 0);
}

BigIntegerWrapper LiftController::RequestResources(const BigIntegerWrapper& request) const {
    // Only answers what could be taken: with 100 in the container, a request for 30 gives 30 and
    // one for 150 gives 100. Nothing is removed.
    return BigIntegerWrapper::Min(request, ContainerAmount()).Copy();
}

BigIntegerWrapper LiftController::LoadOutResources(const BigIntegerWrapper& request) {
    BigIntegerWrapper taken = RequestResources(request);
    // A negative request would come through the minimum as a negative amount, and subtracting it
    // would add goods to the container. It counts as 0 instead.
    if (taken.Sign() < 0) taken = BigIntegerWrapper();
    SetContainerAmount(ContainerAmount() - taken);
    return taken;
}

// ---------------------------------------------------------------- the cabin

int LiftController::MinesCount() const {
    IMinesState* mines = m_Mines.Get();
    return mines ? mines->MinesCount() : 0;
}

float LiftController::WalkDistance() const {
    const LiftWorker* cabin = worker.Get();
    // The distance grows with the shafts: a base of 2 and 3 shafts give 6, and no shafts give 0.
    return (cabin ? cabin->BaseWalkDistance() : 1.0f) * static_cast<float>(MinesCount());
}

BigIntegerWrapper LiftController::CachingMaxCargo() {
    LiftWorker* cabin = worker.Get();
    if (!cabin) return m_CachingMaxCargo;
    // A zero cache means no figure has been stored yet, so the cabin's current maximum is returned
    // without storing it.
    if (m_CachingMaxCargo.IsZero()) return cabin->MaxCargoAmount();
    // The maximum can change during a trip, for instance when an ability starts. If 100 is cached
    // and the cabin now has 150, the cache becomes 150 and the free space is updated once; later
    // calls find them equal.
    if (cabin->MaxCargoAmount() != m_CachingMaxCargo) {
        m_CachingMaxCargo = cabin->MaxCargoAmount();
        cabin->UpdateFreeSpace();
    }
    return m_CachingMaxCargo;
}

void LiftController::ActivateWorkerIfManager(LiftWorker& cabin) {
    // The cache is renewed at every start or stop, so a trip begins with the cabin's maximum at
    // that moment.
    m_CachingMaxCargo = cabin.MaxCargoAmount();
    if (HasManager() && MinesCount() > 0) cabin.StartNewCycle();
    else cabin.StartIdle();
}

void LiftController::ActivateIdleWorkers() {
    LiftWorker* cabin = worker.Get();
    // Does not ask for a manager, unlike ActivateWorkerIfManager. The idle test keeps a trip
    // already under way from starting over.
    if (cabin && cabin->IsIdle() && MinesCount() > 0) cabin->StartNewCycle();
}

void LiftController::MineAddedActivateWorkerIfManager(int) {
    LiftWorker* cabin = worker.Get();
    // Matters most for the first shaft: a lift that already has a manager was left idle while
    // there was nowhere to go. A cabin on a trip is left alone.
    if (cabin && cabin->IsIdle()) ActivateWorkerIfManager(*cabin);
}

void LiftController::ListenWorkerCompleteCycle(Worker& sender) {
    const double bonus = SuperManagerBonus(m_TeleportToTradeEffect);
    BigIntegerWrapper rest;
    if (IWorkCompleteProcessor* processor = m_WorkComplete.Get())
        rest = processor->WorkComplete(sender, ::LineKey::Lift(), PassiveBoostType::TeleportFromLiftToTrade);
    else
        rest = sender.CargoAmount().Copy();
    // The cabin now carries only what the teleport share left, so an effect that sells the
    // load after the lift does not sell the share twice.
    sender.SetCargoAmount(rest.Copy());
    // The super manager bonus applies only to what stays with the lift. With a cargo of 100, a
    // teleport share of 30 and a bonus of 1.5, the cabin is left with 70 and the container gains
    // 105.
    SetContainerAmount(ContainerAmount() + rest * bonus);
    LiftWorker* cabin = worker.Get();
    if (!cabin) return;
    // The next cycle starts only after the load is in the container. Without a manager the cabin
    // stops here, so a lift started by hand makes one trip.
    ActivateWorkerIfManager(*cabin);
    if (FountainAnim* fountain = cabin->fountainAnim.Get()) fountain->StopAllTransactions();
}

void LiftController::KillAnimations() {
    if (LiftWorker* cabin = worker.Get()) cabin->KillAnimation();
}

// ---------------------------------------------------------------- upgrades

void LiftController::BuyUpgrade(int levels) {
    int prev = 0;
    // When the payment fails nothing below runs. Otherwise prev holds the level before the
    // purchase.
    if (!PayLevels(levels, prev)) return;
    const int level = prev + levels;
    LiftWorker* cabin = worker.Get();
    if (cabin) cabin->Level = level;
    if (LineUpgradeButton* button = upgrade_button.Get()) button->SetLevel(level);
    OnUpgraded().Invoke(0, level);
    SendUpgradeAnalytic(level, levels, m_Lift);
    // The whole jump is tested, not just the final level: buying 5 levels at level 8 asks about 8
    // to 13, so a view change inside the jump can be found.
    if (m_Configs->BigUpdateConfig() && m_Configs->BigUpdateConfig()->HasViewUpdate(prev, level)) ValidateView();
    if (cabin) cabin->SetMaxCargoAmount();
}

// ---------------------------------------------------------------- managers and cards

void LiftController::SetFountainsFactor(int factor) {
    if (LiftWorker* cabin = worker.Get())
        if (FountainAnim* fountain = cabin->fountainAnim.Get()) fountain->SetFactorTime(factor);
    // The shafts' fountains get the same factor as the cabin's.
    IMinesState* mines = m_Mines.Get();
    for (int i = 0; mines && i < mines->MinesCount(); ++i)
        if (MineLine* mine = mines->GetMine(i))
            if (FountainAnim* fountain = mine->fountainAnim.Get()) fountain->SetFactorTime(factor);
}

void LiftController::ShowTiredFace() {
    if (LiftWorker* cabin = worker.Get())
        if (Face* face = cabin->GetFace())
            SelectFaceExpressionForTimePeriodCommand(face, FaceExpression::Tired, FaceExpression::Relaxed, 10.0f).Execute();
}

void LiftController::ListenManagerActivated(const ::LineKey& line, const ProductionEffect* effect) {
    // The effect is read further down only after this call has accepted it for the lift.
    if (!ApplyManagerEffect(line, effect)) return;
    LiftWorker* cabin = worker.Get();
    if (!cabin) return;
    if (Face* face = cabin->GetFace()) SelectFaceExpressionCommand(face, FaceExpression::Shocked).Execute();
    cabin->SetMaxCargoAmount();
    // The fountains take a whole factor, so the cargo multiplier is rounded down: 2.7 gives 2.
    if (effect->type == ProdParamType::CargoAmount)
        SetFountainsFactor(static_cast<int>(std::floor(m_ParametresUnit->GetParamMul(ProdParamType::CargoAmount))));
}

void LiftController::ListenMenegerEnded(const ::LineKey& line, const ProductionEffect* effect, const std::string&) {
    // The effect is taken off before the cabin's maximum cargo is set again and the fountains
    // return to factor 1.
    if (!RemoveManagerEffect(line, effect)) return;
    ShowTiredFace();
    if (LiftWorker* cabin = worker.Get()) cabin->SetMaxCargoAmount();
    SetFountainsFactor(1);
}

void LiftController::ListenManagerPlaced(const ::LineKey& line, bool placed) {
    if (line != LineKey()) return;
    // Taking the manager off does not interrupt a trip; the cabin finishes it and goes idle in
    // ListenWorkerCompleteCycle.
    if (placed) ActivateIdleWorkers();
    ShowTiredFace();
}

void LiftController::ListenCardSelected(ProductionGroup group) {
    if (group != ProductionGroup::Lift) return;
    LiftData* record = LocalData();
    if (!record) return;
    // Index 0 is the look ValidateWorker loads next, so it has to be replaced before that call.
    if (record->characters_customization.empty()) record->characters_customization.push_back(NewLook());
    else record->characters_customization[0] = NewLook();
    ValidateWorker();
    OnSwapsCard.Invoke();
}

// ---------------------------------------------------------------- line contract

Worker* LiftController::GetWorker(int lineId) { return CheckLine(lineId) ? worker.Get() : nullptr; }

BigIntegerWrapper LiftController::GetValueAtLine(int lineId) { return CheckLine(lineId) ? ContainerAmount().Copy() : BigIntegerWrapper(); }

double LiftController::ProductivityDistance(const LocationKey& location) const {
    IMinesState* mines = m_Mines.Get();
    const double shafts = mines ? mines->GetCountOpenShaftInMine(location) : 0;
    // The 1 added keeps the distance above zero when no shaft is open. A base of 2 with 3 open
    // shafts gives 7.
    return (worker ? worker->BaseWalkDistance() : 1.0) * shafts + 1;
}

void LiftController::ResetPrestige(const LocationKey& location) {
    // Works on the record of the given location, which need not be the active one, and does not
    // touch the cabin or the views.
    LiftData* record = m_GlobalData->GetLocationData(location);
    if (!record) return;
    record->ResetDataForPrestige(location);
    record->characters_customization.push_back(NewLook());
}
