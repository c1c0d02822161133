#pragma once
// The theme of an event mine. The second theme is the cold-season one, which also switches the
// event windows and the map marker to their winter look.
#include <cstdint>
#include <optional>
#include <string>

enum class EventMineType : std::int32_t { Burger = 0, Winter = 1, HotDog = 2, Pizza = 3, None = 4 };

inline constexpr EventMineType kColdSeasonEventType = EventMineType::Winter;

std::string ToString(EventMineType type);
std::optional<EventMineType> ParseEventMineType(const std::string& text);
