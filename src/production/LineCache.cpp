/*
 * Keeps one optional slot per ProdParamType, so a type never added differs from a stored zero.
 */
#include "production/LineCache.h"

using Utility::Datas::BigIntegerWrapper;
using Utility::Datas::Result;

namespace {
bool InRange(ProdParamType type) {
    auto v = static_cast<int>(type);
    return v >= 0 && v < kProdParamTypeCount;
}
}  // namespace

const BigIntegerWrapper& LineCache::Add(ProdParamType type, BigIntegerWrapper value) {
    // An enum can hold a number outside the array, so it is checked before indexing.
    if (!InRange(type)) throw std::invalid_argument("LineCache >> wrong ProdParamType " + ToString(type));
    auto& slot = m_Values[static_cast<std::size_t>(type)];
    slot = std::move(value);
    return *slot;
}

Result<const BigIntegerWrapper*> LineCache::TryGetValue(ProdParamType type) const {
    if (!InRange(type)) return {};
    const auto& slot = m_Values[static_cast<std::size_t>(type)];
    if (!slot) return {};
    // Points into the cache: a later Add for this type changes what the caller sees.
    return {true, &*slot};
}
