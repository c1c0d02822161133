#pragma once
// Stands in for the cards controller until progression lands: every group works with its
// first card, a male figure, which gives no bonus.
#include "core/Hollin/ClassInfo.h"
#include "production/Characters/CharacterController.h"
#include "production/Services/ICardsController.h"

class ICardsControllerStandin final : public ICardsController {
public:
    float GetActiveCardLineBonus(ProductionGroup) const override { return 1; }
    CharacterKey GetActiveKey(ProductionGroup group) const override { return CharacterKey{group, 1, Sex::Male}; }
    CharacterData GenerateCharacterData(ProductionGroup) override {
        if (CharacterController* characters = CharacterController::Instance()) return characters->GenerateCharacterData(Sex::Male);
        return CharacterData();
    }
};

HOLLIN_CLASS(ICardsControllerStandin, .Controller().Implements<ICardsController>());
