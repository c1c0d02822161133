#pragma once
// The clothes an event mine puts on its workers: a sprite per clothes slot and sex, and the
// slots shown.
#include <string>
#include <vector>

#include "production/Characters/CharacterEnums.h"

struct EventCloth {
    ExtraClothes type = ExtraClothes::Apron;
    std::string sprite;
    Sex sex = Sex::Male;
};

struct EventWorkerClothes {
    std::vector<EventCloth> manWorkerCloth;
    std::vector<EventCloth> womanWorkerCloth;
    std::vector<ExtraClothes> stackExtraClothes;
};
