/*
 * Holds the entries in one saved vector, with an index beside it for finding them by key. The
 * index isn't among the record's fields, so Init has to rebuild it whenever the vector is filled
 * other than through IncreaseFragments, as after a copy or a read. Code that changes the vector
 * directly must call Init afterwards.
 */
#pragma once
// The save record of the briefcase tokens held per token key ("Common", "Rary", "Zedo").
// Keys are exact texts, case included.
#include <string>
#include <vector>

#include "data/Data.h"
#include "equipment/CountedEntry.h"

using FragmentsBriefcase = CountedEntry<std::string>;

class FragmentsBriefcaseData final : public Data {
public:
    std::vector<FragmentsBriefcase> m_FragmentsBriefcases;

    FragmentsBriefcaseData() { SetDefault(); }
    // Copies the entries only; Init then builds an index for the new vector.
    FragmentsBriefcaseData(const FragmentsBriefcaseData& other) : Data(), m_FragmentsBriefcases(other.m_FragmentsBriefcases) { Init(); }
    FragmentsBriefcaseData& operator=(const FragmentsBriefcaseData&) = delete;
    Data& SetDefault() override { return *this; }

    void Init() { m_FragmentsBriefcasesMap.Rebuild(m_FragmentsBriefcases, "Fragments map contains "); }
    // A key not held yet gets its entry here, so callers needn't register keys first.
    void IncreaseFragments(const std::string& key, int count) { m_FragmentsBriefcasesMap.FindOrAdd(m_FragmentsBriefcases, key).Increase(count); }
    bool TryDecreaseFragments(const std::string& key, int count) {
        FragmentsBriefcase* entry = m_FragmentsBriefcasesMap.Find(m_FragmentsBriefcases, key);
        // A key without an entry fails even for a count of 0.
        return entry && entry->TryDecrease(count);
    }
    // Asks without spending: with 5 held, 5 passes and 6 fails.
    bool CheckTryDecrease(const std::string& key, int count) const {
        const FragmentsBriefcase* entry = m_FragmentsBriefcasesMap.Find(m_FragmentsBriefcases, key);
        return entry && entry->m_Count >= count;
    }
    int GetFragmentsCount(const std::string& key) const { return m_FragmentsBriefcasesMap.Count(m_FragmentsBriefcases, key); }

    DATA_RECORD(FragmentsBriefcaseData, "FragmentsBriefcaseData", m_FragmentsBriefcases)

protected:
    void AfterReadFields() override { Init(); }

private:
    CountedIndex<std::string> m_FragmentsBriefcasesMap;
};
REGISTER_DATA_RECORD(FragmentsBriefcaseData);
