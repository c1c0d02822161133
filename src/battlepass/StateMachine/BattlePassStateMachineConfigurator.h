#pragma once
// Builds the cycle of one pass: wait, available, in progress, complete. The state actions
// drive the engine, the countdown, the windows, the offers, the HUD icon and the point
// sources; every change is made on the pass's save record.
#include <memory>
#include <string>

#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Engine/IBattlePassManager.h"
#include "battlepass/Engine/IBattlePassViewManager.h"
#include "battlepass/Points/IBattlePassObserver.h"
#include "battlepass/Services/IBattlePassIconController.h"
#include "battlepass/Services/IBattlePassOfferController.h"
#include "battlepass/Services/IBattlePassPushController.h"
#include "battlepass/StateMachine/IShowChecker.h"
#include "battlepass/Timing/IBattlePassTimeController.h"
#include "battlepass/Timing/IBattlePassTimeGenerator.h"
#include "battlepass/Timing/ITimeChecker.h"
#include "core/StateMachine/FSM.h"
#include "platform/tasks/Task.h"

struct BattlePassStateMachineParts {
    std::shared_ptr<ITimeChecker> m_TimeChecker;
    std::shared_ptr<IShowChecker> m_ShowChecker;
    IBattlePassManager* m_Manager = nullptr;
    // Null for a pass without a point source.
    IBattlePassObserver* m_Observer = nullptr;
    IBattlePassViewManager* m_ViewManager = nullptr;
    IBattlePassOfferController* m_OfferController = nullptr;
    IBattlePassIconController* m_IconController = nullptr;
    IBattlePassTimeController* m_TimeController = nullptr;
    std::shared_ptr<IBattlePassTimeGenerator> m_Generator;
    IBattlePassPushController* m_PushController = nullptr;
    // The soon-over window opens when this many days or fewer of a resumed run remain.
    int m_MinDaysRunSoonOver = 2;
};

class BattlePassStateMachineConfigurator {
public:
    BattlePassStateMachineConfigurator(BattlePassData& data, const BattlePassConfig& config, BattlePassStateMachineParts parts);
    ~BattlePassStateMachineConfigurator();

    // Builds the machine (once) and returns it.
    StateMachine::Mechanic::FSM& Configure();
    StateMachine::Mechanic::FSM* Machine() const { return m_Machine.get(); }

    // The names the record keeps of the states.
    static constexpr const char* WaitName = "WaitState";
    static constexpr const char* AvailableName = "AvailableState";
    static constexpr const char* InProgressName = "InProgressState";
    static constexpr const char* CompleteName = "CompleteState";

private:
    tasks::Task<> EnterWait();
    tasks::Task<> EnterAvailable();
    tasks::Task<> EnterInProgress();
    tasks::Task<> EnterComplete();
    void Note(const char* word, const char* state);
    TimerAction CheckAction();
    void LogEvent(const std::string& name, const nlohmann::json& parameters) const;

    BattlePassData& m_Data;
    const BattlePassConfig& m_Config;
    BattlePassStateMachineParts m_Parts;
    std::unique_ptr<StateMachine::Mechanic::FSM> m_Machine;
};
