#pragma once
// Everything one pass is made of, built once the window bundle is there.
#include <memory>
#include <string>

#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Engine/BattlePassManager.h"
#include "battlepass/Orchestration/IBattlePassCheckState.h"
#include "battlepass/Points/IBattlePassCounter.h"
#include "battlepass/Points/IBattlePassObserver.h"
#include "battlepass/StateMachine/BattlePassShowChecker.h"
#include "battlepass/StateMachine/BattlePassStateMachineConfigurator.h"
#include "battlepass/StateMachine/BattlePassStateMachineStateSelector.h"
#include "battlepass/Timing/BattlePassTimeChecker.h"

struct BattlePassParameters {
    BattlePassData* m_BattlePassData = nullptr;
    // The table's entry, or the default config (never runs) when the table lacks the pass.
    BattlePassConfig m_BattlePassConfig;
    IBattlePassCounter* m_BattlePassCounter = nullptr;
    IBattlePassObserver* m_Observer = nullptr;
    std::unique_ptr<BattlePassManager> m_BattlePassManager;
    int m_TargetMinShaft = 0;
    std::shared_ptr<BattlePassTimeChecker> m_TimerChecker;
    std::shared_ptr<IBattlePassTimeGenerator> m_Generator;
    std::unique_ptr<BattlePassStateMachineConfigurator> m_StateMachine;
    std::unique_ptr<IBattlePassCheckState> m_BattlePassCheckState;
    std::unique_ptr<BattlePassStateMachineStateSelector> m_StateMachineStateSelector;
};
