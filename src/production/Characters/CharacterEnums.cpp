/*
 * Turns the figure enumerations into their member names and, for three of them, names back into
 * members. Each overload hands its own name table to one of two shared templates, Name or Parse.
 * The tables are indexed by the enumerator's value, so their order has to follow the declarations
 * in the header.
 */
#include "production/Characters/CharacterEnums.h"

#include <array>

namespace {

template <std::size_t N>
std::string Name(const std::array<std::string_view, N>& names, std::int32_t value) {
    // The lower bound is tested before the cast to an unsigned index. With kSex, 1 gives "Female"
    // and 7 gives "7".
    if (value >= 0 && static_cast<std::size_t>(value) < N) return std::string(names[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

template <typename E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact, case included, and the index found becomes the enumerator. "Hat" is
    // entry 4 of kClothes, so it parses as ExtraClothes::Hat.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    // A number printed by Name for a non-member ends here too: it does not parse back.
    return std::nullopt;
}

constexpr std::array<std::string_view, 2> kSex{"Male", "Female"};
constexpr std::array<std::string_view, 4> kMiner{"Idle", "Walk", "WalkBag", "Mine"};
constexpr std::array<std::string_view, 2> kLifter{"Idle", "LiftLoad"};
constexpr std::array<std::string_view, 3> kShopper{"Idle", "WalkCart", "Stomp"};
constexpr std::array<std::string_view, 3> kManager{"Idle", "Manager1", "Manager2"};
constexpr std::array<std::string_view, 5> kClothes{"Apron", "Scarf", "GlovesRight", "GlovesLeft", "Hat"};
constexpr std::array<std::string_view, 4> kFaces{"Relaxed", "Angry", "Shocked", "Tired"};

}  // namespace

std::string ToString(Sex value) { return Name(kSex, static_cast<std::int32_t>(value)); }
std::string ToString(MinerAnims value) { return Name(kMiner, static_cast<std::int32_t>(value)); }
std::string ToString(LifterAnims value) { return Name(kLifter, static_cast<std::int32_t>(value)); }
std::string ToString(ShopperAnims value) { return Name(kShopper, static_cast<std::int32_t>(value)); }
std::string ToString(ManagerAnims value) { return Name(kManager, static_cast<std::int32_t>(value)); }
std::string ToString(ExtraClothes value) { return Name(kClothes, static_cast<std::int32_t>(value)); }
std::string ToString(FaceExpression value) { return Name(kFaces, static_cast<std::int32_t>(value)); }

std::optional<Sex> ParseSex(std::string_view name) { return Parse<Sex>(kSex, name); }
std::optional<ExtraClothes> ParseExtraClothes(std::string_view name) { return Parse<ExtraClothes>(kClothes, name); }
std::optional<FaceExpression> ParseFaceExpression(std::string_view name) { return Parse<FaceExpression>(kFaces, name); }
