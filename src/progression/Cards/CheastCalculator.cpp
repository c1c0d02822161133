/*
 * Draws a chest's contents as pairs of a card and its number of copies. The constructor sorts the
 * given cards into pools by rarity and checks the chest's entries. BuildDecryption first takes the
 * guaranteed cards, then draws by weight until there are enough different ones, and last spreads
 * extra copies over the cards already drawn. Drawing removes a card from its pool, so one
 * calculator serves a single build. Impossible chests end in a runtime_error, and no card's level
 * or progress is touched.
 */
#include "progression/Cards/CheastCalculator.h"

#include <stdexcept>
#include <string>

#include "core/RandomSource.h"
#include "core/WeightLib.h"

namespace {
constexpr RarityObject kPoolOrder[] = {RarityObject::Common, RarityObject::Rare, RarityObject::Zedo, RarityObject::Legendary};

[[noreturn]] void Broken(const std::string& why) { throw std::runtime_error("CheastCalculator >>> " + why); }
}  // namespace

CheastCalculator::CheastCalculator(const CheastConfig& cheast, const std::vector<CardDescription*>& cards) : m_CheastConfig(cheast) {
    for (RarityObject rarity : kPoolOrder) {
        // Indexing creates the pool even when no card has this rarity, so the check below passes
        // for each of these four rarities, and an empty pool shows up only when drawing.
        auto& pool = m_Pool[rarity];
        for (CardDescription* card : cards)
            if (card->Config().rarity == rarity) pool.push_back(card);
    }
    for (const RarityValues& entry : m_CheastConfig.values) {
        if (!m_Pool.contains(entry.rarity)) Broken("the chest lists the rarity " + ToString(entry.rarity) + ", which no card has");
        if (!m_Promices.emplace(entry.rarity, entry.promice).second) Broken("the chest lists the rarity " + ToString(entry.rarity) + " twice");
    }
}

CardDescription* CheastCalculator::PeekDesc(RarityObject rarity) {
    auto& pool = m_Pool[rarity];
    if (pool.empty()) Broken("no " + ToString(rarity) + " card left to draw");
    // The index must stay below the pool size for the access and the erase. Erasing the card is
    // what keeps the drawn cards different.
    const int index = RandomSource::Shared().Range(0, static_cast<int>(pool.size()));
    CardDescription* card = pool[static_cast<std::size_t>(index)];
    pool.erase(pool.begin() + index);
    return card;
}

void CheastCalculator::Add(CardDescription* card) { m_BuildDecryptions.emplace_back(card, 1); }

const RarityValues* CheastCalculator::Entry(RarityObject rarity) const {
    for (const RarityValues& entry : m_CheastConfig.values)
        if (entry.rarity == rarity) return &entry;
    return nullptr;
}

CheastCalculator::Decryption CheastCalculator::BuildDecryption() {
    using Utility::Weights::WeightLib;
    // The legendary roll depends on the chance alone, not on the rarity being listed in the
    // chest's values.
    if (m_CheastConfig.legendary_chance >= RandomSource::Shared().Range(0.0f, 100.0f)) Add(PeekDesc(RarityObject::Legendary));
    for (RarityObject rarity : {RarityObject::Common, RarityObject::Rare, RarityObject::Zedo}) {
        const RarityValues* entry = Entry(rarity);
        // One card of each listed lower rarity is certain when its entry has a weight or a promise
        // of at least 1.
        if (entry && (entry->weight > 0 || entry->promice >= 1)) Add(PeekDesc(rarity));
    }
    // The guaranteed cards count towards the total. If they already reach or exceed it, nothing
    // more is drawn here and none is taken back.
    while (static_cast<int>(m_BuildDecryptions.size()) < m_CheastConfig.different_card_types) {
        std::vector<const RarityValues*> allowed;
        // Rarities with an empty pool are left out, and the list is rebuilt each round because the
        // previous draw may have emptied one.
        for (const RarityValues& entry : m_CheastConfig.values)
            if (!m_Pool[entry.rarity].empty()) allowed.push_back(&entry);
        const RarityValues* drawn = nullptr;
        try {
            drawn = WeightLib::GetWeightObject(allowed);
        } catch (const Utility::Weights::WeightLibError&) {
            Broken("not enough cards with a weight for " + std::to_string(m_CheastConfig.different_card_types) + " different cards");
        }
        Add(PeekDesc(drawn->rarity));
    }
    const int drawnCards = static_cast<int>(m_BuildDecryptions.size());
    if (drawnCards >= m_CheastConfig.cards_per_chest) return m_BuildDecryptions;
    std::map<RarityObject, std::vector<std::size_t>> byRarity;
    // Positions are stored so that the copy counters can be raised in place; the list no longer
    // grows from here on.
    for (std::size_t i = 0; i < m_BuildDecryptions.size(); ++i) byRarity[m_BuildDecryptions[i].first->Config().rarity].push_back(i);
    std::vector<const RarityValues*> all;
    for (const RarityValues& entry : m_CheastConfig.values) all.push_back(&entry);
    // Each drawn card already holds one copy, so 4 different cards in a chest of 10 leave 6 extra
    // copies, each with its own weighted rarity.
    for (int i = drawnCards; i < m_CheastConfig.cards_per_chest; ++i) {
        const RarityValues* drawn = nullptr;
        try {
            drawn = WeightLib::GetWeightObject(all);
        } catch (const Utility::Weights::WeightLibError&) {
            Broken("the chest's rarities have no weight for its extra copies");
        }
        const auto& cards = byRarity[drawn->rarity];
        // Looking up a rarity with no drawn card yields an empty list, which must be caught before
        // an index is picked from it.
        if (cards.empty()) Broken("an extra copy of rarity " + ToString(drawn->rarity) + ", of which no card was drawn");
        const int pick = RandomSource::Shared().Range(0, static_cast<int>(cards.size()));
        ++m_BuildDecryptions[cards[static_cast<std::size_t>(pick)]].second;
    }
    return m_BuildDecryptions;
}
