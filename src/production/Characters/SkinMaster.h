#pragma once
// Dresses a figure for the island in play: the event island's clothes on the event island,
// the figure's own hat everywhere else.
#include "platform/engine/Component.h"
#include "production/Characters/Character.h"

class SkinMaster final : public engine::Component {
public:
    // Reads the island from Locations and the clothes from the registered event-mine
    // controller.
    void CheckSkinCharacter(Character& character);
};
