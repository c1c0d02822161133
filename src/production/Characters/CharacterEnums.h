#pragma once
// The enumerations of the worker figures. The members of the animation enumerations are the
// names of the animator states the figures play.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Sex : std::int32_t { Male = 0, Female = 1 };
enum class MinerAnims : std::int32_t { Idle = 0, Walk = 1, WalkBag = 2, Mine = 3 };
enum class LifterAnims : std::int32_t { Idle = 0, LiftLoad = 1 };
enum class ShopperAnims : std::int32_t { Idle = 0, WalkCart = 1, Stomp = 2 };
enum class ManagerAnims : std::int32_t { Idle = 0, Manager1 = 1, Manager2 = 2 };
enum class ExtraClothes : std::int32_t { Apron = 0, Scarf = 1, GlovesRight = 2, GlovesLeft = 3, Hat = 4 };
enum class FaceExpression : std::int32_t { Relaxed = 0, Angry = 1, Shocked = 2, Tired = 3 };

// Member names; a value that is not a member prints as its number.
std::string ToString(Sex value);
std::string ToString(MinerAnims value);
std::string ToString(LifterAnims value);
std::string ToString(ShopperAnims value);
std::string ToString(ManagerAnims value);
std::string ToString(ExtraClothes value);
std::string ToString(FaceExpression value);

std::optional<Sex> ParseSex(std::string_view name);
std::optional<ExtraClothes> ParseExtraClothes(std::string_view name);
std::optional<FaceExpression> ParseFaceExpression(std::string_view name);
