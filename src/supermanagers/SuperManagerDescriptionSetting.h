#pragma once
// One description row of a super manager's boost, as cards, portraits and windows show it.
#include <string>
#include <utility>

struct SuperManagerDescriptionSetting {
    SuperManagerDescriptionSetting() = default;
    SuperManagerDescriptionSetting(std::string description, std::string smallDescription, std::string icon, int level, float baseValue,
                                   float incraseFrom)
        : m_Description(std::move(description)),
          m_SmallDescription(std::move(smallDescription)),
          m_Icon(std::move(icon)),
          m_Level(level),
          m_BaseValue(baseValue),
          m_IncraseFrom(incraseFrom) {}

    std::string m_Description;
    std::string m_SmallDescription;
    // Sprite name.
    std::string m_Icon;
    // For a passive boost the stars that unlock it; -1 for the active boost.
    int m_Level = -1;
    // The active boost's base value and its increase per level; -1 for a passive boost.
    float m_BaseValue = -1;
    float m_IncraseFrom = -1;
};
