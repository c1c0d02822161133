#pragma once
// Stands in for the cards controller until progression lands: no card is owned, none is
// ever chosen or levelled.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/ICardsCollection.h"

class ICardsCollectionStandin final : public ICardsCollection {
public:
    float GetPassiveBonus() const override { return 1; }
    engine::Event<CharacterKey>& OnCardSelected() override { return m_OnCardSelected; }
    engine::Event<CharacterKey>& OnCardLevelUp() override { return m_OnCardLevelUp; }

private:
    engine::Event<CharacterKey> m_OnCardSelected;
    engine::Event<CharacterKey> m_OnCardLevelUp;
};

HOLLIN_CLASS(ICardsCollectionStandin, .Controller().Implements<ICardsCollection>());
