#pragma once
// A reward of the older path: a kind and an id (chest kind, booster id, gem type, island or
// super-manager index, by kind). Stored in config assets and in other features' records.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "world/Rewards/RewardType.h"

class RewardRef {
public:
    RewardRef() = default;
    RewardRef(::RewardType type, std::int32_t id) : type(type), id(id) {}

    ::RewardType Type() const { return type; }
    void SetType(::RewardType value) { type = value; }
    std::int32_t ID() const { return id; }
    void SetID(std::int32_t value) { id = value; }

    bool Equals(const RewardRef& other) const { return type == other.type && id == other.id; }
    bool operator==(const RewardRef& other) const { return Equals(other); }
    // id + type * -1521134295 + 1387169189 in wrapping 32-bit arithmetic; stored tables rely on it.
    std::int32_t GetHashCode() const;
    // "MoneyHard:0"
    std::string ToString() const;

    friend void to_json(nlohmann::json& j, const RewardRef& reward);
    friend void from_json(const nlohmann::json& j, RewardRef& reward);

private:
    ::RewardType type = ::RewardType::None;
    std::int32_t id = 0;
};

template <>
struct std::hash<RewardRef> {
    std::size_t operator()(const RewardRef& r) const noexcept { return static_cast<std::uint32_t>(r.GetHashCode()); }
};
