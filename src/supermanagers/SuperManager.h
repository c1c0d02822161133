#pragma once
// One super manager at run time: its record, its table row, its passive boosts and whether
// the player owns it. Never saved; the record is.
#include <memory>

#include "production/Managers/ManagerInfo.h"
#include "supermanagers/PassiveBoostConfig.h"
#include "supermanagers/SuperManagerConfig.h"
#include "supermanagers/SuperManagerData.h"

class SuperManager {
public:
    SuperManager(std::shared_ptr<SuperManagerData> data, SuperManagerConfig config, PassiveBoostsHolder boosts, ManagerInfo info, bool isBuy)
        : m_Data(std::move(data)), m_ManagerConfig(std::move(config)), m_BoostsHolder(std::move(boosts)), m_ManagerInfo(std::move(info)), m_IsBuy(isBuy) {}

    const std::shared_ptr<SuperManagerData>& Data() const { return m_Data; }
    const SuperManagerConfig& ManagerConfig() const { return m_ManagerConfig; }
    const PassiveBoostsHolder& BoostsHolder() const { return m_BoostsHolder; }
    // Taken when the object was built; the live values come from GetManagerTypeParams.
    const ManagerInfo& Info() const { return m_ManagerInfo; }
    bool IsBuy() const { return m_IsBuy; }
    bool IsNew() const { return false; }
    void SetIsBuy(bool isBuy) { m_IsBuy = isBuy; }

    // Base value plus the increase of every level the record has.
    float GetEffectValue() const;
    ManagerTypeParams GetManagerTypeParams() const;

private:
    std::shared_ptr<SuperManagerData> m_Data;
    SuperManagerConfig m_ManagerConfig;
    PassiveBoostsHolder m_BoostsHolder;
    ManagerInfo m_ManagerInfo;
    bool m_IsBuy;
};
