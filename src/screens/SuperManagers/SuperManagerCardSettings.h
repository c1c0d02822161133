/*
 * A plain record of sprite names, numbers, flags and a tap action, which the cards' SetSettings
 * methods read through a const pointer.
 */
#pragma once
// What a super manager's card shows and what tapping it does. Read-only once built.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"

struct SuperManagerCardSettings {
    // Strings, the list and the action are taken by value and moved in. Neighbouring parameters
    // often share a type, as the four flags do, so swapped arguments still compile;
    // `closePortrait` comes last here although its field stands second.
    SuperManagerCardSettings(std::string portrait, std::function<void()> openUpdate, ProductionGroup group, ManagerRarity rarity,
                             std::vector<std::string> passiveBoosters, int level, int star, std::string nameManager, bool isBuy, bool isUpdate,
                             bool isStar, bool isOffer, std::string miniPortrait, int piecesNow, int piecesForUp, std::string closePortrait)
        : m_Portrait(std::move(portrait)),
          m_ClosePortrait(std::move(closePortrait)),
          m_MiniPortrait(std::move(miniPortrait)),
          m_OpenUpdate(std::move(openUpdate)),
          m_PassiveBoosters(std::move(passiveBoosters)),
          m_Group(group),
          m_Rarity(rarity),
          m_Level(level),
          m_Star(star),
          m_PiecesNow(piecesNow),
          m_PiecesForUP(piecesForUp),
          m_NameManager(std::move(nameManager)),
          m_IsBuy(isBuy),
          m_IsUpdate(isUpdate),
          m_IsStar(isStar),
          m_IsOffer(isOffer) {}

    // Sprite names.
    std::string m_Portrait, m_ClosePortrait, m_MiniPortrait;
    // May be empty; the card's button then does nothing.
    std::function<void()> m_OpenUpdate;
    // Sprite names, matched by index to the compact card's passive images; names beyond the last
    // image are not shown.
    std::vector<std::string> m_PassiveBoosters;
    ProductionGroup m_Group;
    ManagerRarity m_Rarity;
    int m_Level, m_Star, m_PiecesNow, m_PiecesForUP;
    std::string m_NameManager;
    bool m_IsBuy, m_IsUpdate, m_IsStar, m_IsOffer;
};
