#pragma once
// A map that enumerates its entries by position. A new entry is appended, except that after
// removals it takes the position of the most recently removed entry first, so the entries a
// scene change brings in fill the gaps the old scene's entries left, last freed first. The
// container's passes walk every map in this order.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Hollin {

template <typename K, typename V>
class SlotMap {
public:
    bool Contains(const K& key) const { return m_Index.count(key) != 0; }
    std::size_t Size() const { return m_Index.size(); }

    V* Find(const K& key) {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Slots[it->second]->second;
    }
    const V* Find(const K& key) const {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Slots[it->second]->second;
    }

    // False (and nothing changes) when the key is already there.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        std::size_t position;
        if (!m_Free.empty()) {
            position = m_Free.back();
            m_Free.pop_back();
            m_Slots[position].emplace(key, std::move(value));
        } else {
            position = m_Slots.size();
            m_Slots.emplace_back(std::in_place, key, std::move(value));
        }
        m_Index.emplace(key, position);
        return true;
    }

    // Replaces the value in place, or adds the entry.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) *existing = std::move(value);
        else Add(key, std::move(value));
    }

    bool Remove(const K& key) {
        auto it = m_Index.find(key);
        if (it == m_Index.end()) return false;
        std::size_t position = it->second;
        m_Index.erase(it);
        m_Slots[position].reset();
        m_Free.push_back(position);
        return true;
    }

    // The keys in enumeration order; a snapshot, so callers may change the map meanwhile.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(m_Index.size());
        for (auto& slot : m_Slots)
            if (slot) keys.push_back(slot->first);
        return keys;
    }

    template <typename F>
    void ForEach(F&& f) const {
        for (auto& slot : m_Slots)
            if (slot) f(slot->first, slot->second);
    }
    template <typename F>
    void ForEach(F&& f) {
        for (auto& slot : m_Slots)
            if (slot) f(slot->first, slot->second);
    }

private:
    std::vector<std::optional<std::pair<K, V>>> m_Slots;
    std::unordered_map<K, std::size_t> m_Index;
    std::vector<std::size_t> m_Free;
};

}  // namespace Hollin
