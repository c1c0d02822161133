#pragma once
// A card's saved entry paired with its config, and what one grant of copies did to a card.
// Both point into the cards controller's record and catalogue and live as long as it does.
#include "progression/Cards/CardConfig.h"
#include "progression/Cards/CardsData.h"

class CardDescription {
public:
    CardDescription(CardData& data, const CardConfig& config) : m_Data(&data), m_Config(&config) {}

    CardData& Data() const { return *m_Data; }
    const CardConfig& Config() const { return *m_Config; }

    int ID() const { return m_Config->card_id; }
    int Level() const { return m_Data->level; }
    void SetLevel(int level) { m_Data->level = level; }
    int Progress() const { return m_Data->progress; }
    void SetProgress(int progress) { m_Data->progress = progress; }
    int Treshold() const { return m_Config->GetInfo(m_Data->level).treshold; }
    float Value() const { return m_Config->GetInfo(m_Data->level).value; }
    float Bonus() const { return m_Config->GetInfo(m_Data->level).bonus_value; }
    bool HasBonus() const { return m_Config->HasBonus(); }
    bool Maxed() const { return m_Config->MaxLevel() == m_Data->level; }
    bool Unlocked() const { return m_Data->Unlocked(); }

private:
    CardData* m_Data;
    const CardConfig* m_Config;
};

class CardProgressResult {
public:
    explicit CardProgressResult(CardDescription& desc) : StartLevel(desc.Level()), StartCount(desc.Progress()), Desc(&desc) {}

    int StartLevel;
    int StartCount;
    CardDescription* Desc;

    // Read live: the card as it is when asked.
    int EndLevel() const { return Desc->Level(); }
    int EndCount() const { return Desc->Progress(); }
    int Treshold() const { return Desc->Config().GetInfo(StartLevel).treshold; }
    bool NewCard() const { return StartCount == 0 && StartLevel == 0; }
    bool HasLevelUp() const { return StartLevel < EndLevel(); }
};
