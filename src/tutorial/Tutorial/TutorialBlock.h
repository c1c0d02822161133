#pragma once
// A named block of numbered steps (its child TutorialState objects), run from its saved
// record: waiting on its activators, in progress at a step, held back by another block, or
// completed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/Tutorial/BlockState.h"
#include "tutorial/Tutorial/CompleteStateInfo.h"
#include "tutorial/Tutorial/TutorialBlockData.h"

namespace Core::Tutorial {
class HardTutorialController;
}

namespace Tutorial {

class ITutorialBlockActivator;
class TutorialState;

class TutorialBlock final : public engine::Component {
public:
    static constexpr int DefaultStartState = 0;
    static constexpr const char* AnalyticEventName = "tutorial";

    void Init();
    void StartBlock();
    void ActivateState(int id);
    void AtStateCompleted(TutorialState& step, const CompleteStateInfo& info);
    void CompleteBlock();
    bool IsBlockComplete() const;
    void SetDefault(bool force);
    void CancelTutor();
    void SetState(BlockState state, int stepId = 0, int stepCount = 0);
    void SetDataState(bool isBlocked) {
        if (isBlocked) SetState(BlockState::Blocked);
    }
    void SetCheckShowCount(std::function<int(const std::string&)> check) {
        if (m_MaxShowTutorial != -1) OnCheckShowCount = std::move(check);
    }
    void SetBlockData(TutorialBlockData* record) {
        if (record != m_OwnRecord.get()) m_OwnRecord.reset();
        m_BlockData = record;
    }
    // Binds a record that no saved list holds; the block keeps it for as long as it is bound.
    void AdoptBlockData(std::shared_ptr<TutorialBlockData> record) {
        m_OwnRecord = std::move(record);
        m_BlockData = m_OwnRecord.get();
    }
    void SetController(Core::Tutorial::HardTutorialController* controller) { m_HardTutorialController = controller; }
    Core::Tutorial::HardTutorialController* Controller() const { return m_HardTutorialController; }
    // The block `object` is part of (the block's own object or one of its steps' objects).
    static TutorialBlock* Of(const engine::GameObject* object);

    std::string GetBlockName() const;
    std::string GetNameToData() const;
    BlockState GetBlockState() const { return m_BlockState; }
    int IdActiveState() const;
    TutorialState* ActiveState() const { return m_ActiveState; }
    const std::vector<TutorialState*>& States() const { return m_States; }
    const std::vector<TutorialBlock*>& TutorialBlocks() const { return m_TutorialBlocks; }
    bool IsInitOnStart() const { return m_IsInitOnStart; }
    bool UniqueForAllLocations() const { return m_UniqueForAllLocations; }
    int MaxShowTutorial() const { return m_MaxShowTutorial; }
    bool IsInit() const { return m_IsInit; }
    bool IsSoft() const { return m_IsSoft; }
    const TutorialBlockData* BlockData() const { return m_BlockData; }

    engine::Event<TutorialBlock*> OnStart;
    engine::Event<TutorialBlock*> OnNextStep;
    engine::Event<TutorialBlock*> OnComplete;
    engine::Event<> OnInit;
    engine::Event<> OnForceSave;
    std::function<int(const std::string&)> OnCheckShowCount;

    // Set where the block is built.
    std::vector<TutorialBlock*> m_TutorialBlocks;
    bool m_CanBeBlocked = false;
    // A soft lesson only shows the way: it locks no taps and holds back no pop-ups.
    bool m_IsSoft = false;
    bool m_IsInitOnStart = false;
    bool m_UniqueForAllLocations = false;
    int m_MaxShowTutorial = -1;

private:
    void StartActiveState();
    void CollectStates();
    void AtActivatorConditionComplete(ITutorialBlockActivator* sender);
    void SendAnalytics(const nlohmann::json& parameters);
    void ResetStates();

    Core::Tutorial::HardTutorialController* m_HardTutorialController = nullptr;
    std::vector<ITutorialBlockActivator*> m_TutorialBlockActivators;
    std::vector<engine::Subscription> m_ActivatorSubscriptions;
    TutorialBlockData* m_BlockData = nullptr;
    std::shared_ptr<TutorialBlockData> m_OwnRecord;
    std::vector<TutorialState*> m_States;
    TutorialState* m_ActiveState = nullptr;
    BlockState m_BlockState = BlockState::Completed;
    mutable std::string m_BlockName;
    bool m_IsInit = false;
};

}  // namespace Tutorial
