/*
 * Takes participants through start-up in three passes over the stages: PreInit, Initing, PostInit.
 * Stages run in the order they were added, and participants inside a stage by ascending order
 * number. Init spreads the work over frames through Pass and StageStep, while FastInit does it in
 * one call through PassNow and the same StageStep. A stop is raised in RunStage, lifted by
 * RestartPreviousStage and shared through m_Stopped. Stages must be sorted before either run,
 * because the passes read the sorted list.
 */
#include "core/MasterFSM/MasterMachine.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Log.h"

namespace MasterFSM {

// typeid of a reference to a polymorphic object gives its dynamic class, so two instances of one
// class share a key.
std::string EntityKey(IControlEntity& entity) { return engine::FullTypeName(typeid(entity)); }

MasterStage::MasterStage(std::string showName, std::string name, std::vector<std::function<bool()>> predicates,
                         std::function<void()> action, bool isAsync)
    : m_Name(std::move(name)),
      m_Predicates(std::move(predicates)),
      m_ShowName(std::move(showName)),
      m_Action(std::move(action)),
      m_IsAsync(isAsync) {}

IStage& MasterStage::AddControlEntity(IControlEntity* entity, int order) {
    if (!entity) return *this;
    auto* proxy = dynamic_cast<IProxyEntity*>(entity);
    std::string key = proxy ? proxy->GetEntityName() : EntityKey(*entity);
    // A stage takes one participant per key; a later one with the same key is logged and dropped.
    // A proxy counts under its GetEntityName, not its own class.
    if (!m_ControlEntities.insert(key).second) {
        engine::Debug::LogError("ControlEntity with name: " + key + " already exists in stage");
        return *this;
    }
    m_OrderedPairs.emplace_back(order, entity);
    return *this;
}

bool MasterStage::IsPredicatesComplete() const {
    for (auto& predicate : m_Predicates)
        if (!predicate()) return false;
    return true;
}

void MasterStage::SortControlEntities(const std::string&) {
    // Stable, so participants with equal order, such as the default INT_MAX, keep the order they
    // were added in. The run list is rebuilt from empty, so sorting again adds no duplicates.
    std::stable_sort(m_OrderedPairs.begin(), m_OrderedPairs.end(), [](auto& a, auto& b) { return a.first < b.first; });
    m_OrderedControlEntities.clear();
    for (auto& pair : m_OrderedPairs) m_OrderedControlEntities.push_back(pair.second);
}

void MasterStage::OnCompleteStage() {
    if (m_Action) m_Action();
}

IMachine& MasterMachine::AddStage(std::unique_ptr<IStage> stage) {
    if (stage) m_Stages.push_back(std::move(stage));
    return *this;
}

IStage* MasterMachine::GetStage(const std::string& name) const {
    for (auto& stage : m_Stages)
        if (stage->GetName() == name) return stage.get();
    return nullptr;
}

IStage* MasterMachine::GetLastStage() const { return m_Stages.empty() ? nullptr : m_Stages.back().get(); }

void MasterMachine::SortControllersOnEachStage() {
    for (auto& stage : m_Stages) stage->SortControlEntities(stage->GetName());
}

void MasterMachine::RestartPreviousStage() {
    engine::Debug::LogError("restarted");
    m_Stopped = false;
    m_NeedReturnToPreviousStage = true;
}

engine::Routine MasterMachine::Pass(bool post) {
    for (std::size_t s = 0; s < m_Stages.size(); ++s) {
        IStage& stage = *m_Stages[s];
        engine::Debug::Log((post ? "postInit stage: " : "preload stage: ") + stage.GetShowName());
        const auto& entities = stage.GetControlEntities();
        for (std::size_t i = 0; i < entities.size(); ++i) {
            if (post) entities[i]->PostInit();
            else entities[i]->PreInit();
            // A stage's first participant gets a frame of its own; the rest go three to a frame.
            if (i % m_EntitiesInGroup == 0) co_await engine::NextFrame{};
        }
    }
}

void MasterMachine::PassNow(bool post) {
    for (auto& stage : m_Stages) {
        engine::Debug::Log((post ? "postInit stage: " : "preload stage: ") + stage->GetShowName());
        const auto& entities = stage->GetControlEntities();
        for (std::size_t i = 0; i < entities.size(); ++i) {
            if (post) entities[i]->PostInit();
            else entities[i]->PreInit();
        }
    }
}

// Returns position when the stage was run and position - 1 when its predicates do not hold yet, so
// that the caller's increment lands on the same stage again.
int MasterMachine::RunStage(int position, bool allowLog) {
    IStage& stage = *m_Stages[static_cast<std::size_t>(position)];
    if (allowLog) engine::Debug::Log("init stage: " + stage.GetShowName());
    if (!stage.IsPredicatesComplete()) {
        if (allowLog) engine::Debug::Log("Wait complete predicate");
        return position - 1;
    }
    const auto& entities = stage.GetControlEntities();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        OperationStatus status = entities[i]->Initing();
        if (status.IsAsync) {
            stage.SetAsync(true);
        } else if (status.MustBeRestarted) {
            // The rest of the stage is skipped and its completion action does not run.
            m_Stopped = true;
            return position;
        }
    }
    if (!m_Stopped) stage.OnCompleteStage();
    return position;
}

// waits counts the unsuccessful tries in a row, so a waiting stage logs its first three tries and
// then goes quiet. A stopped machine gives position - 1 without touching the stage.
int MasterMachine::StageStep(int position, int& waits) {
    if (m_Stopped) return position - 1;
    int result = RunStage(position, waits < 3);
    if (result < position) ++waits;
    else waits = 0;
    return result;
}

engine::Routine MasterMachine::Init() {
    {
        engine::Routine pass = Pass(false);
        co_await std::move(pass);
    }
    int waits = 0;
    int position = 0;
    while (position < static_cast<int>(m_Stages.size())) {
        position = StageStep(position, waits);
        if (m_NeedReturnToPreviousStage) {
            // A waiting stage 3 makes StageStep return 2; the flag lowers that to 1, and the
            // increment below makes stage 2 run next.
            m_NeedReturnToPreviousStage = false;
            // Never before the first stage: a restart while it waits simply retries it.
            position = std::max(position - 1, -1);
        }
        co_await engine::NextFrame{};
        ++position;
    }
    {
        engine::Routine pass = Pass(true);
        co_await std::move(pass);
    }
    // A stop raised in the last stage still lets the loop end, so the flag has to be asked here.
    m_Complete = !m_Stopped;
}

void MasterMachine::FastInit() {
    PassNow(false);
    int waits = 0;
    for (int position = 0; position < static_cast<int>(m_Stages.size());) {
        int result = StageStep(position, waits);
        // A stage that waits, or a stopped machine, cannot be got past without frames.
        if (result < position) break;
        position = result + 1;
    }
    // No loop is left to act on a restart request, so it must not linger into a later Init.
    m_NeedReturnToPreviousStage = false;
    PassNow(true);
    m_Complete = !m_Stopped;
}

}  // namespace MasterFSM
