#pragma once
// Draws the cards of one chest: a legendary card by chance, a first card of each listed
// rarity, more different cards by weight, then extra copies of the cards drawn. It changes
// no card; a chest the catalogue cannot fill throws std::runtime_error before any copy is
// handed out.
#include <map>
#include <utility>
#include <vector>

#include "progression/Cards/CardDescription.h"
#include "progression/Cards/CheastConfig.h"

class CheastCalculator {
public:
    // Cards with their copies, in the order they were drawn.
    using Decryption = std::vector<std::pair<CardDescription*, int>>;

    CheastCalculator(const CheastConfig& cheast, const std::vector<CardDescription*>& cards);

    Decryption BuildDecryption();

private:
    CardDescription* PeekDesc(RarityObject rarity);
    void Add(CardDescription* card);
    // The first entry of the chest's table for the rarity; null when none.
    const RarityValues* Entry(RarityObject rarity) const;

    CheastConfig m_CheastConfig;
    Decryption m_BuildDecryptions;
    std::map<RarityObject, std::vector<CardDescription*>> m_Pool;
    std::map<RarityObject, int> m_Promices;
};
