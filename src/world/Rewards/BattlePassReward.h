#pragma once
// The premium track of one battle pass, as bought with a store product.
#include <string>

#include "world/Rewards/IAppType.h"
#include "world/Rewards/IReward.h"

class BattlePassReward final : public IReward {
public:
    BattlePassReward(std::string indexBattlePass, ::IAppType inAppType) : m_IndexBattlePass(std::move(indexBattlePass)), m_InAppType(inAppType) {}
    const std::string& IndexBattlePass() const { return m_IndexBattlePass; }
    ::IAppType InAppType() const { return m_InAppType; }

private:
    std::string m_IndexBattlePass;
    ::IAppType m_InAppType;
};
