/*
 * Makes one island check decide both the added clothes and the hat, so the two switch together.
 */
#include "production/Characters/SkinMaster.h"

#include "production/IEventMineView.h"
#include "production/Locations.h"
#include "core/Hollin/Beans.h"

void SkinMaster::CheckSkinCharacter(Character& character) {
    bool onEventIsland = Locations::Current().island == Island::EventLocation;
    auto* eventMine = Hollin::Beans::Find<IEventMineView>();
    character.DeActiveAddedCloth();
    // Null clothes are passed on when no event mine is registered.
    character.SetAddedClothes(onEventIsland, eventMine ? eventMine->GetCurrentEventClothes() : nullptr);
    if (auto* hat = character.Hat()) hat->GetGameObject()->SetActive(!onEventIsland);
}
