#pragma once
// Briefcase tokens of one kind ("Common", "Rary", "Zedo"); the source is the analytics label.
#include <string>

#include "world/Rewards/IReward.h"

class FragmentsBriefcaseReward final : public IReward {
public:
    FragmentsBriefcaseReward(std::string id, int count, std::string source) : m_Id(std::move(id)), m_Count(count), m_Source(std::move(source)) {}
    const std::string& Id() const { return m_Id; }
    int Count() const { return m_Count; }
    const std::string& Source() const { return m_Source; }

private:
    std::string m_Id;
    int m_Count;
    std::string m_Source;
};
