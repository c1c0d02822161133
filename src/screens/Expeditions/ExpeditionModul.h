#pragma once
// A weighted pick of an expedition rarity that the expedition window carries: each entry's
// rarity value is its own weight. It draws once when it starts; nothing reads the pick.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "progression/Cards/RarityObject.h"

class ExpeditionModul final : public engine::Component {
public:
    struct WeightObject {
        RarityObject rarityObject = RarityObject::None;
        int Weight() const { return static_cast<int>(rarityObject); }
    };

    // ---- set in the scene ----
    std::vector<WeightObject> rarityObjects;

    int RandomNumber() const { return randomNumber; }
    // The entry the last draw landed on; none for an empty walk.
    std::optional<RarityObject> Picked() const { return m_Picked; }

    // A fresh draw in [0, total weight).
    void TakeRandomNumber();
    int TakeSummWeight() const;
    // The first entry at which the running sum of weights reaches the draw.
    std::optional<RarityObject> TakeObjectByWeight();

protected:
    void Start() override;

private:
    int randomNumber = 0;
    std::optional<RarityObject> m_Picked;
};
