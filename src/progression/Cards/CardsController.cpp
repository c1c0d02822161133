/*
 * Keeps the worker cards' saved levels and progress paired with the catalogue, and derives from
 * the pairs the bonuses, worker looks and chest grants. Load takes a record, fills it with
 * defaults when it is empty, reconciles it with the catalogue and only then builds the description
 * map, whose entries point into both. Grants, whether from rewards or chests, end in ProgressCard,
 * which writes through those pointers into the record that GetSave clones. Selections from the
 * window change the record first and are announced afterwards. Bonus queries before a load answer
 * with the neutral factor 1.
 */
#include "progression/Cards/CardsController.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/DebugExtension.h"
#include "production/Characters/CharacterController.h"
#include "production/Views/ViewAssets.h"
#include "progression/Cards/ICardsWindow.h"

namespace {
// The groups that get a default card, have their active card checked on load and count towards the
// passive bonus. A group left out of this list would get none of the three.
constexpr std::array<ProductionGroup, 3> kGroups{ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade};
}  // namespace

MasterFSM::OperationStatus CardsController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus CardsController::Initing() {
    // When no record was loaded before this stage, a null one builds the default cards, so later
    // calls find a record.
    if (!m_Data) Load(nullptr);
    if (auto* window = m_Window.Get()) {
        // The handler holds an engine reference and tests it before use, so a selection raised
        // after this controller is gone does nothing.
        engine::Ref<CardsController> self(this);
        m_WindowSelection = window->OnCardSelectedEvent().Subscribe([self](CardDescription* desc) {
            if (self) self->ListenSelection(desc);
        });
    } else {
        DebugExtension::LogError(*this, "no cards window: the active cards cannot be changed");
    }
    return MasterFSM::kDone;
}

const BigCardConfig& CardsController::Catalogue() {
    if (!config) {
        config = ViewAssets::Load<BigCardConfig>(BigCardConfig::DefaultPath);
        // Without a catalogue the saved cards stay in the record as they are, untouched, and
        // every group works as if it had no card.
        if (!config) config = std::make_shared<BigCardConfig>();
    }
    return *config;
}

std::unique_ptr<Data> CardsController::GetSave() {
    // Saving before any load first builds the default record, so there is always something to
    // clone. The caller gets its own copy, not the live record.
    if (!m_Data) Load(nullptr);
    return m_Data->Clone();
}

void CardsController::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<CardsData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    // The descriptions point into the old record's card list, so they must go before that record
    // is replaced below.
    m_DescriptionsMap.clear();
    m_ReportedMissing.clear();
    if (record) {
        // Ownership moves from the base pointer to the typed one. Without the release two owners
        // would delete the same record. A record of another type stays with `data` and is
        // destroyed on return.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<CardsData>();
    }
    if (!m_Data->Inited()) InitData();
    // This may append cards and so reallocate the vector. The descriptions hold addresses of its
    // elements and can therefore be built only afterwards.
    Reconcile();
    const BigCardConfig& catalogue = Catalogue();
    // Reconcile has made the card list at least as long as the catalogue, so saved entries past
    // the catalogue are the ones left without a description.
    const std::size_t paired = std::min(m_Data->cards.size(), catalogue.configs.size());
    for (std::size_t i = 0; i < paired; ++i)
        m_DescriptionsMap.emplace(m_Data->cards[i].card_id, CardDescription(m_Data->cards[i], catalogue.configs[i]));
}

void CardsController::InitData() {
    // New cards start locked with no copies, in catalogue order, which keeps positions equal to
    // card ids.
    for (const CardConfig& card : Catalogue().configs) m_Data->cards.push_back(CardData{card.card_id, 0, 0});
    for (ProductionGroup group : kGroups) {
        const int id = GetDefaultCardID(group);
        if (id < 0) continue;
        // The id serves as an index here, which holds only while card ids match catalogue
        // positions. The group's first card starts owned and active, so a new player has a worker
        // multiplier from the beginning.
        m_Data->cards[static_cast<std::size_t>(id)].level = 1;
        m_Data->SetActiveCard(group, id);
    }
}

// Saved entries and configs are paired by position. A save from another catalogue is made to
// fit without losing what the player owns: entries past the catalogue stay in the record
// (a later catalogue may know them again) but are not shown, cards new to the catalogue
// start locked, and a level the table no longer has is brought into it.
void CardsController::Reconcile() {
    const auto& configs = Catalogue().configs;
    auto& cards = m_Data->cards;
    for (std::size_t i = configs.size(); i < cards.size(); ++i)
        DebugExtension::LogError(*this, "saved card " + std::to_string(cards[i].card_id) + " at position " + std::to_string(i) +
                                            " is not in the catalogue of " + std::to_string(configs.size()) + " cards; kept in the save");
    // With 28 saved cards and 30 configs, positions 28 and 29 are appended as locked cards. After
    // this loop every config position has a saved entry, which the next loop relies on.
    for (std::size_t i = cards.size(); i < configs.size(); ++i) cards.push_back(CardData{configs[i].card_id, 0, 0});
    for (std::size_t i = 0; i < configs.size(); ++i) {
        CardData& card = cards[i];
        const CardConfig& cfg = configs[i];
        if (card.card_id != cfg.card_id) {
            DebugExtension::LogError(*this, "saved card " + std::to_string(card.card_id) + " stands at position " + std::to_string(i) + "; read as card " +
                                                std::to_string(cfg.card_id));
            // The position decides: level and progress stay at this entry and only the id is
            // rewritten.
            card.card_id = cfg.card_id;
        }
        // With a last level of 10, a saved level of 12 becomes 10 and a level of -1 becomes 0.
        // Progress is only raised to zero here; copies above the threshold are left for
        // ProgressCard to carry over.
        const int level = std::clamp(card.level, 0, cfg.MaxLevel());
        const int progress = std::max(card.progress, 0);
        if (level != card.level || progress != card.progress) {
            DebugExtension::LogError(*this, "saved card " + std::to_string(card.card_id) + " at level " + std::to_string(card.level) + " with progress " +
                                                std::to_string(card.progress) + " is outside its table; set to level " + std::to_string(level));
            card.level = level;
            card.progress = progress;
        }
    }
    for (ProductionGroup group : kGroups) {
        const int active = m_Data->active_cards.GetActiveCard(group);
        // The lower bound must be tested before the cast, because a negative id would turn into a
        // huge index. A valid position that belongs to another group is rejected as well.
        const bool known = active >= 0 && static_cast<std::size_t>(active) < configs.size() && configs[static_cast<std::size_t>(active)].Group() == group;
        if (known) continue;
        const int fallback = GetDefaultCardID(group);
        if (fallback < 0) continue;
        DebugExtension::LogError(*this, "the active card " + std::to_string(active) + " of " + ToString(group) + " is not a card of that group; card " +
                                            std::to_string(fallback) + " takes its place");
        m_Data->SetActiveCard(group, fallback);
        CardData& card = cards[static_cast<std::size_t>(fallback)];
        // The replacement must be owned to be active, so a locked one is raised to level 1, while
        // a higher level is kept.
        card.level = std::max(card.level, 1);
    }
}

CardDescription* CardsController::GetDescription(int cardId) const {
    auto it = m_DescriptionsMap.find(cardId);
    return it == m_DescriptionsMap.end() ? nullptr : const_cast<CardDescription*>(&it->second);
}

CardDescription* CardsController::GetActiveCardDescription(ProductionGroup group) const {
    if (!m_Data) return nullptr;
    const int id = m_Data->active_cards.GetActiveCard(group);
    CardDescription* desc = GetDescription(id);
    // Once per id: production asks for the active card many times a second.
    if (!desc && m_ReportedMissing.insert(id).second) DebugExtension::LogError(*this, "Object id = " + std::to_string(id) + " not found");
    return desc;
}

float CardsController::GetActiveCardLineBonus(ProductionGroup group) const {
    const CardDescription* desc = GetActiveCardDescription(group);
    return desc ? desc->Value() : 1.0f;
}

CharacterKey CardsController::GetActiveKey(ProductionGroup group) const {
    if (const CardDescription* desc = GetActiveCardDescription(group)) return desc->Config().key;
    // Without a usable active card the group's default card gives the key. A result of zero or
    // more proves that `config` is set, so the access below cannot meet a null catalogue.
    const int fallback = GetDefaultCardID(group);
    if (fallback >= 0) return config->configs[static_cast<std::size_t>(fallback)].key;
    return CharacterKey{group, 1, Sex::Male};
}

CharacterData CardsController::GenerateCharacterData(ProductionGroup group) {
    // GetDefaultCardID reads `config` as it stands and never loads it, so the catalogue has to be
    // fetched first for the fallback to work.
    Catalogue();
    Sex sex = Sex::Male;
    if (const CardDescription* desc = m_Data ? GetActiveCardDescription(group) : nullptr) {
        sex = desc->Config().GetSex();
    } else if (const int fallback = GetDefaultCardID(group); fallback >= 0) {
        sex = Catalogue().configs[static_cast<std::size_t>(fallback)].GetSex();
    }
    if (CharacterController* characters = CharacterController::Instance()) return characters->GenerateCharacterData(sex);
    // Without a character controller the look keeps its defaults apart from the sex.
    CharacterData look;
    look.sex = sex;
    return look;
}

float CardsController::GetPassiveBonus() const {
    float bonus = 1.0f;
    if (!m_Data) return bonus;
    for (ProductionGroup group : kGroups) {
        // Uses the plain lookup rather than GetActiveCardDescription, so a missing card is skipped
        // without a log entry. Bonuses multiply: active cards with 1.5 and 2 give 3, and a card
        // without a bonus type leaves the product alone.
        const CardDescription* desc = GetDescription(m_Data->active_cards.GetActiveCard(group));
        if (desc && desc->HasBonus()) bonus *= desc->Bonus();
    }
    return bonus;
}

std::vector<CardDescription*> CardsController::GetGroupDescriptions(ProductionGroup group) const {
    std::vector<CardDescription*> list;
    for (const auto& [id, desc] : m_DescriptionsMap)
        if (desc.Config().Group() == group) list.push_back(const_cast<CardDescription*>(&desc));
    return list;
}

bool CardsController::CheckGetCards() const {
    if (!m_Data) return false;
    // Copies of a locked card do not count, as it has no owned level to raise.
    return std::any_of(m_Data->cards.begin(), m_Data->cards.end(), [](const CardData& card) { return card.level >= 1 && card.progress != 0; });
}

int CardsController::GetDefaultCardID(ProductionGroup group) const {
    if (config)
        for (const CardConfig& card : config->configs)
            if (card.Group() == group) return card.card_id;
    // Only without a catalogue: a catalogue that is read has a card of every group.
    return -1;
}

void CardsController::AddCardProgress(int id, int count, ProductionGroup productionGroup) {
    // `id` is the figure number within the group, not the card id. The map is ordered by card id,
    // so when several cards share a figure the lowest id receives the copies.
    for (auto& [cardId, desc] : m_DescriptionsMap)
        if (desc.Config().CharacterID() == id && desc.Config().Group() == productionGroup) {
            AddCardProgress(desc, count);
            return;
        }
    throw std::invalid_argument("CardsController >>> no card of figure " + std::to_string(id) + " in the group " + ToString(productionGroup));
}

CardProgressResult CardsController::AddCardProgress(CardDescription& desc, int count) {
    m_OnCardsAdded.Invoke();
    // The result copies the starting level and count, so it must be made before the progress
    // changes; its end values are read later through `desc`. A count of zero or less still raises
    // the event but changes nothing.
    CardProgressResult result(desc);
    ProgressCard(desc, count);
    return result;
}

// Copies past a threshold carry into the next level, so one grant can raise several levels.
// At the table's last level the progress fills up to that level's threshold and stops there.
void CardsController::ProgressCard(CardDescription& desc, int count) {
    // The wider type keeps the sum of progress and a large grant from overflowing before it is
    // compared or capped.
    long long left = count;
    while (left > 0) {
        const long long t = desc.Treshold();
        const long long p = desc.Progress();
        if (desc.Level() >= desc.Config().MaxLevel()) {
            desc.SetProgress(static_cast<int>(std::min(t, p + left)));
            return;
        }
        // With thresholds 1 and 5 for levels 0 and 1, a locked card given 4 copies spends 1 to
        // unlock and keeps 3 at level 1. Given 6, it spends 1 and then 5, and reaches level 2 with
        // no progress if the table goes that far. Exactly filling a threshold raises the level.
        if (left < t - p) {
            desc.SetProgress(static_cast<int>(p + left));
            return;
        }
        desc.SetLevel(desc.Level() + 1);
        desc.SetProgress(0);
        // If saved progress already exceeds the threshold, t - p is negative and the surplus is
        // added to `left`: progress 8 of 5 with 1 new copy leaves 4 for the next level.
        left -= t - p;
        const ProductionGroup group = desc.Config().Group();
        // Raised once per level gained, and only for the active card. Listeners see the new level
        // with zero progress, before the remaining copies are counted.
        if (m_Data->active_cards.GetActiveCard(group) == desc.ID()) m_OnCardLevelUp.Invoke(desc.Config().key);
    }
}

CheastCalculator::Decryption CardsController::DecryptChest(const CheastConfig& cheast) {
    std::vector<CardDescription*> cards;
    // Hands over the live descriptions, so the drawn cards can be granted directly. They stay
    // valid until the next Load clears the map.
    for (auto& [id, desc] : m_DescriptionsMap) cards.push_back(&desc);
    return CheastCalculator(cheast, cards).BuildDecryption();
}

std::vector<CardProgressResult> CardsController::DecriptAndAppendCheast(const CheastConfig& cheast) {
    std::vector<CardProgressResult> results;
    // The whole chest is drawn before the loop grants its first card, so a chest that cannot be
    // filled throws with no card changed. Each drawn card is distinct and yields one result,
    // however many copies it got.
    for (const auto& [card, copies] : DecryptChest(cheast)) results.push_back(AddCardProgress(*card, copies));
    return results;
}

void CardsController::ListenSelection(CardDescription* desc) {
    if (!desc || !m_Data) {
        DebugExtension::LogErrorMethod(*this, "no card to select");
        return;
    }
    const ProductionGroup group = desc->Config().Group();
    // The record changes before the window and the listeners are told, so a query made from either
    // already sees the new active card.
    m_Data->SetActiveCard(group, desc->ID());
    if (auto* window = m_Window.Get()) window->SelectGroup(group);
    m_OnCardSelected.Invoke(desc->Config().key);
}
