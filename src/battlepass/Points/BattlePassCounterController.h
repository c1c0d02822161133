#pragma once
// The counters by pass id; their order decides which passes exist and the order they are built in.
#include <memory>
#include <string>
#include <vector>

#include "battlepass/Points/IBattlePassCounter.h"

class BattlePassCounterController {
public:
    // The game's three counters: booster, training, weekend.
    BattlePassCounterController();
    explicit BattlePassCounterController(std::vector<std::shared_ptr<IBattlePassCounter>> counters) : m_Counters(std::move(counters)) {}

    IBattlePassCounter* GetCounter(const std::string& index) const;
    std::vector<std::string> GetIndexBattlePass() const;
    void SetSetting(const IBattlePassCounter::AddPoints& addPints);

private:
    std::vector<std::shared_ptr<IBattlePassCounter>> m_Counters;
};
