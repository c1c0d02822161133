/*
 * The shaft gate and its booster and training forms, which differ only in the id they report.
 * SetSetting stores the launch action that CheckState later runs, so it has to come first, or a
 * passing check launches nothing.
 */
#pragma once
// Launches a pass once the first mine has "target_min_shaft" open shafts or a prestige level;
// until then it waits for new shafts.
#include <functional>
#include <string>

#include "battlepass/Orchestration/IBattlePassCheckState.h"
#include "platform/engine/Event.h"

class ShaftBattlePassCheckState : public IBattlePassCheckState {
public:
    struct Sources {
        // Of the first mine.
        std::function<int()> m_OpenShafts;
        // Any value other than 0 opens the gate whatever the shaft count; left empty it counts as
        // 0.
        std::function<int()> m_PrestigeLevel;
        // Null means no waiting: after a failed check the gate is tested again only when
        // CheckState is next called.
        engine::Event<int>* m_OnMineAdded = nullptr;
    };

    ShaftBattlePassCheckState(std::string id, int targetMinShaft, Sources sources)
        : m_Id(std::move(id)), m_TargetMinShaft(targetMinShaft), m_Sources(std::move(sources)) {}

    std::string ID() const override { return m_Id; }
    void SetSetting(std::function<void()> launch) override { m_Launch = std::move(launch); }
    void CheckState() override;

private:
    bool Condition() const;

    std::string m_Id;
    int m_TargetMinShaft;
    Sources m_Sources;
    std::function<void()> m_Launch;
    engine::Subscription m_MineAdded;
};

class BoosterBattlePassCheckState final : public ShaftBattlePassCheckState {
public:
    BoosterBattlePassCheckState(int targetMinShaft, Sources sources) : ShaftBattlePassCheckState("booster_pass", targetMinShaft, std::move(sources)) {}
};

class TrainingBattlePassCheckState final : public ShaftBattlePassCheckState {
public:
    TrainingBattlePassCheckState(int targetMinShaft, Sources sources) : ShaftBattlePassCheckState("traning_pass", targetMinShaft, std::move(sources)) {}
};
