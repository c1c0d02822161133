/*
 * Couples a key with a value, both moved in at construction and read back by const reference.
 */
#pragma once
#include <utility>

namespace Common::Utils {

template <typename K, typename V>
class Pair {
public:
    Pair(K key, V value) : m_Key(std::move(key)), m_Value(std::move(value)) {}
    const K& Key() const { return m_Key; }
    const V& Value() const { return m_Value; }

private:
    K m_Key;
    V m_Value;
};

}  // namespace Common::Utils
