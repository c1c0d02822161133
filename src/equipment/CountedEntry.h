#pragma once
// The stores of counted things (fragments per super manager, tokens per briefcase, openings
// per briefcase): a saved list of entries, one per key in the order each key first got a
// count, and a lookup rebuilt from the list after every load. A key without an entry counts 0;
// an entry is never removed.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

template <typename Key>
struct CountedEntry {
    Key m_Id{};
    int m_Count = 0;

    void Increase(int n) { m_Count += n; }
    // Takes n only when the count stays at or above 0.
    bool TryDecrease(int n) {
        if (m_Count - n < 0) return false;
        m_Count -= n;
        return true;
    }
};

template <typename Key>
void to_json(nlohmann::json& j, const CountedEntry<Key>& entry) {
    j = {{"m_Id", entry.m_Id}, {"m_Count", entry.m_Count}};
}

template <typename Key>
void from_json(const nlohmann::json& j, CountedEntry<Key>& entry) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a counted entry must be an object", &j);
    entry = CountedEntry<Key>();
    if (auto it = j.find("m_Id"); it != j.end()) it->get_to(entry.m_Id);
    if (auto it = j.find("m_Count"); it != j.end()) it->get_to(entry.m_Count);
}

// The lookup over a record's list. A key listed twice keeps its first entry in the lookup (that
// one takes later changes); the second stays in the list as stored.
template <typename Key>
class CountedIndex {
public:
    using Entries = std::vector<CountedEntry<Key>>;

    // `duplicate` is the start of the error line logged for a key listed twice.
    void Rebuild(const Entries& entries, const std::string& duplicate) {
        m_Index.clear();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!m_Index.emplace(entries[i].m_Id, i).second) engine::Debug::LogError(duplicate + KeyText(entries[i].m_Id));
    }
    CountedEntry<Key>* Find(Entries& entries, const Key& key) const {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &entries[it->second];
    }
    const CountedEntry<Key>* Find(const Entries& entries, const Key& key) const {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &entries[it->second];
    }
    CountedEntry<Key>& FindOrAdd(Entries& entries, const Key& key) {
        if (CountedEntry<Key>* found = Find(entries, key)) return *found;
        entries.push_back(CountedEntry<Key>{key, 0});
        m_Index.emplace(key, entries.size() - 1);
        return entries.back();
    }
    int Count(const Entries& entries, const Key& key) const {
        const CountedEntry<Key>* found = Find(entries, key);
        return found ? found->m_Count : 0;
    }

private:
    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }

    std::map<Key, std::size_t> m_Index;
};
