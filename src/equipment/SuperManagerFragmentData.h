/*
 * Keeps how many fragments the player holds of each super manager, as a list of counted entries
 * that is saved and a lookup over it that is not. The lookup must match the list before it is
 * used, so both reading the record and copying it end in Init.
 */
#pragma once
// The save record of the fragments held per super manager.
#include <vector>

#include "data/Data.h"
#include "equipment/CountedEntry.h"

using SuperManagerFragment = CountedEntry<int>;

class SuperManagerFragmentData final : public Data {
public:
    std::vector<SuperManagerFragment> m_SuperManagerFragments;

    SuperManagerFragmentData() { SetDefault(); }
    // The base starts fresh and only the list is copied; the lookup is then built anew from this
    // object's own list.
    SuperManagerFragmentData(const SuperManagerFragmentData& other) : Data(), m_SuperManagerFragments(other.m_SuperManagerFragments) { Init(); }
    SuperManagerFragmentData& operator=(const SuperManagerFragmentData&) = delete;
    // Nothing to set: an empty store.
    Data& SetDefault() override { return *this; }

    // Rebuilds the lookup from the list.
    void Init() { m_SuperManagerFragmentsMap.Rebuild(m_SuperManagerFragments, "Fragments map contains "); }
    void IncreaseFragments(int id, int count) { m_SuperManagerFragmentsMap.FindOrAdd(m_SuperManagerFragments, id).Increase(count); }
    // False, with nothing changed, when the id has no entry; otherwise the entry itself decides.
    bool TryDecreaseFragments(int id, int count) {
        SuperManagerFragment* entry = m_SuperManagerFragmentsMap.Find(m_SuperManagerFragments, id);
        return entry && entry->TryDecrease(count);
    }
    bool CheckTryDecrease(int id, int count) const {
        const SuperManagerFragment* entry = m_SuperManagerFragmentsMap.Find(m_SuperManagerFragments, id);
        return entry && entry->m_Count >= count;
    }
    int GetFragmentsCount(int id) const { return m_SuperManagerFragmentsMap.Count(m_SuperManagerFragments, id); }

    DATA_RECORD(SuperManagerFragmentData, "SuperManagerFragmentData", m_SuperManagerFragments)

protected:
    void AfterReadFields() override { Init(); }

private:
    CountedIndex<int> m_SuperManagerFragmentsMap;
};
REGISTER_DATA_RECORD(SuperManagerFragmentData);
