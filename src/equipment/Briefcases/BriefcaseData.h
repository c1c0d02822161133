#pragma once
// The save record of the briefcase openings counted per briefcase towards its next big opening,
// and of every paid opening ever made (which names each one in the journal of grants).
#include <string>
#include <vector>

#include "data/Data.h"
#include "equipment/CountedEntry.h"

using NumberOpenBriefcaseInfo = CountedEntry<std::string>;

class BriefcaseData final : public Data {
public:
    std::vector<NumberOpenBriefcaseInfo> m_NumberOpenBriefcaseInfos;
    int m_Openings = 0;

    BriefcaseData() { SetDefault(); }
    BriefcaseData(const BriefcaseData& other) : Data(), m_NumberOpenBriefcaseInfos(other.m_NumberOpenBriefcaseInfos), m_Openings(other.m_Openings) { Init(); }
    BriefcaseData& operator=(const BriefcaseData&) = delete;
    Data& SetDefault() override { return *this; }

    void Init() { m_InfosMap.Rebuild(m_NumberOpenBriefcaseInfos, "Map contains key "); }
    int GetCountOpenBriefcase(const std::string& id) const { return m_InfosMap.Count(m_NumberOpenBriefcaseInfos, id); }
    void SetCount(const std::string& id, int count) { m_InfosMap.FindOrAdd(m_NumberOpenBriefcaseInfos, id).m_Count = count; }
    void IncreaseCount(const std::string& id, int count) { m_InfosMap.FindOrAdd(m_NumberOpenBriefcaseInfos, id).Increase(count); }

    DATA_RECORD(BriefcaseData, "BriefcaseData", m_NumberOpenBriefcaseInfos, m_Openings)

protected:
    void AfterReadFields() override { Init(); }

private:
    CountedIndex<std::string> m_InfosMap;
};
REGISTER_DATA_RECORD(BriefcaseData);
