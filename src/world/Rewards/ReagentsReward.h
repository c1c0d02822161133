#pragma once
// Reagents of one name; the type "shop" marks those bought in the shop.
#include <string>

#include "world/Rewards/IReward.h"

class ReagentsReward final : public IReward {
public:
    ReagentsReward(std::string name, std::string type, int count) : m_Name(std::move(name)), m_Type(std::move(type)), m_Count(count) {}
    const std::string& Name() const { return m_Name; }
    const std::string& Type() const { return m_Type; }
    int Count() const { return m_Count; }

private:
    std::string m_Name;
    std::string m_Type;
    int m_Count;
};
