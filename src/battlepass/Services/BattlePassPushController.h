#pragma once
// Hands a pass's config and record to its push generator when the pass's run enters progress;
// a pass without a generator has no pushes of its own.
#include <map>
#include <string>
#include <vector>

#include "battlepass/Services/IBattlePassPushController.h"
#include "battlepass/Services/IBattlePassPushGenerator.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"

class BattlePassPushController final : public IBattlePassPushController, public Hollin::Injectable {
public:
    BattlePassPushController() = default;
    // Tests: generators of their own.
    explicit BattlePassPushController(std::vector<IBattlePassPushGenerator*> generators) : m_Given(std::move(generators)), m_HasGiven(true) {}

    void StartBattlePass(const BattlePassConfig& config, const BattlePassData& data) override;

private:
    Hollin::InjectList<IBattlePassPushGenerator> m_Generators{this};
    std::vector<IBattlePassPushGenerator*> m_Given;
    bool m_HasGiven = false;
    std::map<std::string, IBattlePassPushGenerator*> m_Map;
};

HOLLIN_CLASS(BattlePassPushController, .Controller().Implements<IBattlePassPushController>());
