#pragma once
// Fragments of one super manager; the source is the analytics label.
#include <string>

#include "world/Rewards/IReward.h"

class SuperManagerFragmentReward final : public IReward {
public:
    SuperManagerFragmentReward(int id, int count, std::string source) : m_Id(id), m_Count(count), m_Source(std::move(source)) {}
    int Id() const { return m_Id; }
    int Count() const { return m_Count; }
    const std::string& Source() const { return m_Source; }

private:
    int m_Id;
    int m_Count;
    std::string m_Source;
};
