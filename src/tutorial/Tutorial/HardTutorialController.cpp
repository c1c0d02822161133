/*
 * Runs the tutorial blocks found under its game object and keeps their saved progress. Init
 * gathers the blocks, binds each to a record and then subscribes to its events; steps and
 * completions come back through those events and decide which blocks are blocked or activated.
 * Blocks point to records that m_TutorialData owns, so a record must be unbound before it is
 * deleted. A location change binds some blocks anew, and FingerBlock picks the one block that may
 * guide the player.
 */
#include "tutorial/Tutorial/HardTutorialController.h"

#include <algorithm>
#include <memory>

#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"
#include "tutorial/Tutorial/ITutorialPointer.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialBlockData.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "world/Locations/ICurrentLocation.h"

namespace Core::Tutorial {

using ::Tutorial::BlockState;

MasterFSM::OperationStatus HardTutorialController::PostInit() {
    Init();
    return MasterFSM::kDone;
}

std::unique_ptr<Data> HardTutorialController::GetSave() {
    // The save pass writes on a worker: it gets records of its own, not the blocks' live ones.
    // A block holds plain values, so a copy of each is what writing and reading it back gives
    // (a null entry is no block, as reading drops it), at a fraction of the cost.
    auto copy = std::make_unique<TutorialData>();
    if (m_TutorialData)
        for (const auto& block : m_TutorialData->GetTutorialBlocks())
            if (block) copy->AddTutorialBlock(std::make_shared<::Tutorial::TutorialBlockData>(*block));
    return copy;
}

// Takes ownership only once the cast has succeeded. Null or data of another type is dropped with
// the parameter and replaced by an empty set of records, so m_TutorialData is set either way.
void HardTutorialController::Load(std::unique_ptr<Data> data) {
    if (auto* typed = dynamic_cast<TutorialData*>(data.get())) {
        data.release();
        m_TutorialData.reset(typed);
    } else {
        m_TutorialData = std::make_unique<TutorialData>();
    }
}

::Tutorial::ITutorialArrowClickPool* HardTutorialController::GetArrowClickPool() const {
    return m_TutorialArrowClickPool.Get();
}

LocationKey HardTutorialController::CurrentLocationKey() const {
    auto* current = m_CurrentLocation.Get();
    return current ? current->CurrentKey() : LocationKey{};
}

void HardTutorialController::Init() {
    m_FingerHolder = {};
    if (!m_TutorialData) m_TutorialData = std::make_unique<TutorialData>();
    if (auto* pool = GetArrowClickPool()) pool->Init();
    m_AllTutorialBlocks.clear();
    // The search starts at the children, so a block on the controller's own object is not
    // gathered. The resulting order matters later, as the searches for a running or pointing block
    // take the first match.
    for (std::size_t i = 0; i < GetGameObject()->GetChildCount(); ++i)
        for (TutorialBlock* block : GetGameObject()->GetChild(i)->GetComponentsInChildren<TutorialBlock>()) m_AllTutorialBlocks.push_back(block);
    m_LocationChange = {};
    if (auto* current = m_CurrentLocation.Get())
        m_LocationChange = current->OnAfterLocationChange().Subscribe([this](LocationKey) { OnAfterLocationChange(); });
    m_ActiveTutorialBlocks.clear();
    // Every block gets its record before the first one is initialised, since initialising a block
    // can raise events that lead back into the controller.
    SetBlocksData();
    InitBlocks();
}

// A block that is unique for all locations gets a record for the current location, but only while
// its show count allows another showing; after that it falls back to lookup by name alone. A
// missing record is created here, so the block is always bound to one that m_TutorialData holds.
void HardTutorialController::BindBlock(TutorialBlock& block) {
    const std::string name = block.GetBlockName();
    const bool perLocation = block.UniqueForAllLocations() && CheckShowCount(block);
    const LocationKey key = CurrentLocationKey();
    TutorialBlockData* record = perLocation ? m_TutorialData->GetTutorialBlockAtLocation(name, key) : m_TutorialData->GetTutorialBlock(name);
    if (!record)
        record = m_TutorialData->AddTutorialBlock(perLocation ? std::make_shared<TutorialBlockData>(name, key) : std::make_shared<TutorialBlockData>(name));
    block.SetBlockData(record);
}

void HardTutorialController::SetBlocksData() {
    for (TutorialBlock* block : m_AllTutorialBlocks) BindBlock(*block);
}

void HardTutorialController::InitBlocks() {
    for (TutorialBlock* block : m_AllTutorialBlocks) InitBlock(*block);
}

void HardTutorialController::InitBlock(TutorialBlock& block) {
    auto& subscriptions = m_BlockSubscriptions[&block];
    // Init, SetActive, RestartTutorial, SkipTutorial and a location change all lead here, so the
    // old subscriptions go first; otherwise one completion would be handled several times.
    subscriptions.clear();
    subscriptions.push_back(block.OnComplete.Subscribe([this](TutorialBlock* done) { OnTutorialBlockComplete(done); }));
    subscriptions.push_back(block.OnForceSave.Subscribe([this] { m_OnMilestoneSave.Invoke(); }));
    block.SetController(this);
    block.Init();
    if (block.MaxShowTutorial() != -1) block.SetCheckShowCount([this](const std::string& name) { return GetShowCount(name); });
    // Subscribed after Init, so a step change raised while the block initialises does not reach
    // AddTutorialBlock.
    subscriptions.push_back(block.OnNextStep.Subscribe([this](TutorialBlock* moved) { AddTutorialBlock(moved); }));
}

// Counts completed records of that name over all locations: completed at two locations and merely
// started at a third gives 2. The result -1 means that there is no name or no data to count.
int HardTutorialController::GetShowCount(const std::string& name) const {
    if (name.empty() || !m_TutorialData) return -1;
    const auto& blocks = m_TutorialData->GetTutorialBlocks();
    return static_cast<int>(std::count_if(blocks.begin(), blocks.end(), [&](const auto& record) { return record->m_Block == name && record->m_IsCompleted; }));
}

bool HardTutorialController::CheckShowCount(const TutorialBlock& block) const {
    if (block.MaxShowTutorial() == -1) return true;
    const int shown = GetShowCount(block.GetNameToData());
    // With a limit of 2, counts 0 to 2 pass and 3 is refused. An unknown count of -1 is refused
    // too, while a limit of -1 has already passed above without counting.
    return !(shown == -1 || shown >= block.MaxShowTutorial() + 1);
}

bool HardTutorialController::IsTutorComplete() const {
    if (!m_TutorialData) {
        engine::Debug::LogError("TutorialController >>> m_TutorialData is null");
        return true;
    }
    return m_TutorialData->IsBlocksCompleted();
}

bool HardTutorialController::IsTutorialBlockStarted(const std::string& name) const {
    const TutorialBlockData* record = m_TutorialData ? m_TutorialData->GetTutorialBlock(name) : nullptr;
    return record && record->m_IsStarted;
}

bool HardTutorialController::IsTutorialBlockCompleted(const std::string& name) const {
    const TutorialBlockData* record = m_TutorialData ? m_TutorialData->GetTutorialBlock(name) : nullptr;
    return record && record->m_IsCompleted;
}

bool HardTutorialController::IsTutorialBlockCompletedAtLocation(const std::string& name, const LocationKey& key) const {
    const TutorialBlockData* record = m_TutorialData ? m_TutorialData->GetTutorialBlockAtLocation(name, key) : nullptr;
    return record && record->m_IsCompleted;
}

// Deletes the record of one block at one location. Bound blocks are found by the record's address,
// so a block of the same name bound to another location's record keeps its binding.
void HardTutorialController::IsTutorReset(const std::string& name, const LocationKey& key) {
    if (!m_TutorialData) return;
    // A block still bound to the record lets go of it first.
    if (const TutorialBlockData* record = m_TutorialData->GetTutorialBlockAtLocation(name, key))
        for (TutorialBlock* block : m_AllTutorialBlocks)
            if (block->BlockData() == record) block->SetBlockData(nullptr);
    m_TutorialData->DeleteTutorialBlockAtLocation(name, key);
}

void HardTutorialController::SetActive() {
    if (!IsTutorComplete()) InitBlocks();
}

void HardTutorialController::RestartTutorial() {
    // The blocks must let go before the next line destroys the records they point to;
    // SetBlocksData then binds them to new ones.
    for (TutorialBlock* block : m_AllTutorialBlocks) block->SetBlockData(nullptr);
    m_TutorialData = std::make_unique<TutorialData>();
    SetBlocksData();
    InitBlocks();
}

// Records are marked, not removed, so each of them counts as a completed showing in GetShowCount
// from now on.
void HardTutorialController::SkipTutorial() {
    for (TutorialBlock* block : m_AllTutorialBlocks) block->SetDefault(true);
    if (m_TutorialData)
        for (const auto& record : m_TutorialData->GetTutorialBlocks()) record->m_IsCompleted = true;
    InitBlocks();
}

HardTutorialController::TutorialBlock* HardTutorialController::RunningBlock() const {
    for (TutorialBlock* block : m_AllTutorialBlocks)
        if (block->GetBlockState() == BlockState::InProgress && block->ActiveState() && block->ActiveState()->IsActive()) return block;
    return nullptr;
}

// As RunningBlock, but soft blocks are passed over, even when one of them comes first in the list.
HardTutorialController::TutorialBlock* HardTutorialController::RunningForcedBlock() const {
    for (TutorialBlock* block : m_AllTutorialBlocks)
        if (!block->IsSoft() && block->GetBlockState() == BlockState::InProgress && block->ActiveState() && block->ActiveState()->IsActive())
            return block;
    return nullptr;
}

namespace {
bool ShowsTheWay(const ::Tutorial::TutorialBlock* block) {
    return block->GetBlockState() == BlockState::InProgress && block->ActiveState() && block->ActiveState()->HasSomethingToShow();
}
}  // namespace

// Forced blocks come first, then the soft block that already has the finger, then the first soft
// block with something to show. If soft A holds it and forced B starts, B is returned while A
// stays in m_FingerHolder; once B has nothing to show, A gets it back, even if another soft block
// stands earlier in the list.
HardTutorialController::TutorialBlock* HardTutorialController::FingerBlock() {
    for (TutorialBlock* block : m_AllTutorialBlocks)
        if (!block->IsSoft() && ShowsTheWay(block)) return block;
    // The holder stays the holder while a forced step has the finger, and gets it back after.
    TutorialBlock* holder = m_FingerHolder.Get();
    // The holder must still be in the gathered list before its state is asked for.
    if (holder && std::find(m_AllTutorialBlocks.begin(), m_AllTutorialBlocks.end(), holder) != m_AllTutorialBlocks.end() && ShowsTheWay(holder))
        return holder;
    m_FingerHolder = {};
    for (TutorialBlock* block : m_AllTutorialBlocks)
        if (block->IsSoft() && ShowsTheWay(block)) {
            m_FingerHolder = engine::Ref<TutorialBlock>(block);
            return block;
        }
    return nullptr;
}

// A block is added again at each step it moves to, so the list can hold it more than once;
// std::erase on completion removes all its entries.
void HardTutorialController::AddTutorialBlock(TutorialBlock* block) {
    m_ActiveTutorialBlocks.push_back(block);
    SetTutorialBlock(block, false);
}

void HardTutorialController::OnTutorialBlockComplete(TutorialBlock* block) {
    engine::Debug::Log(block->GetGameObject()->GetName() + " - complete");
    // Taken off the list before SetTutorialBlock, which would otherwise treat the finished block
    // as a holder and block the sub-blocks it has just set in progress.
    std::erase(m_ActiveTutorialBlocks, block);
    SetTutorialBlock(block, true);
    OnBlockCompleted.Invoke(block->GetBlockName());
    if (m_TutorialData && m_TutorialData->IsBlocksCompleted()) OnEndTutor.Invoke();
}

void HardTutorialController::SetTutorialBlock(TutorialBlock* block, bool completePrevious) {
    if (completePrevious) {
        block->CancelTutor();
        for (TutorialBlock* sub : block->TutorialBlocks()) sub->SetState(BlockState::InProgress, 0, 0);
    }
    if (m_ActiveTutorialBlocks.empty()) return;
    // Works on a copy, because cancelling or activating a block can raise events whose handlers
    // change m_ActiveTutorialBlocks during the loops.
    const auto active = m_ActiveTutorialBlocks;
    for (TutorialBlock* holder : active) {
        // A holder blocked by an earlier one does not block its own sub-blocks. If A holds B and B
        // holds C, with A first in the list, B is blocked and then skipped, so C is left as it
        // was.
        if (holder->GetBlockState() == BlockState::Blocked) continue;
        for (TutorialBlock* sub : holder->TutorialBlocks())
            if (sub->GetBlockState() != BlockState::Completed) {
                sub->SetState(BlockState::Blocked);
                sub->CancelTutor();
            }
    }
    // A separate pass, so that every holder's blocking is finished before any holder is activated.
    for (TutorialBlock* holder : active)
        if (holder->GetBlockState() != BlockState::Blocked && holder->IdActiveState() != 1) holder->ActivateState(1);
}

// All blocks are reset first; then those with a record per location are bound to the new
// location's record and initialised again. The others keep their binding, as do those whose show
// count is used up.
void HardTutorialController::OnAfterLocationChange() {
    for (TutorialBlock* block : m_AllTutorialBlocks) block->SetDefault(false);
    for (TutorialBlock* block : m_AllTutorialBlocks) {
        if (!block->UniqueForAllLocations() || !CheckShowCount(*block)) continue;
        BindBlock(*block);
        InitBlock(*block);
    }
}

}  // namespace Core::Tutorial

namespace Tutorial {

// A plug-in outside any block, or in a block without a controller, may always point. For the rest
// the question itself can move the finger, since FingerBlock may choose a new holder.
bool MayShowTheWay(const engine::Component& plugIn) {
    TutorialBlock* block = TutorialBlock::Of(plugIn.GetGameObject());
    Core::Tutorial::HardTutorialController* controller = block ? block->Controller() : nullptr;
    return !controller || controller->FingerBlock() == block;
}

}  // namespace Tutorial
