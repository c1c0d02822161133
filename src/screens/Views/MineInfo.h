#pragma once
// One slot of the collection window's mines overview: the mine's picture, what it earned
// while passive (or that the player stands in it) and the time its video boost has left.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"

class MineInfo final : public engine::Component {
public:
    ENGINE_CLONEABLE(MineInfo)
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // Shown in place of the amount in the slot of the location the player is in.
    static constexpr const char* m_CurrentLocationKey = "InstantCollection_CurrentLocation";

    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> amountCurrency;
    engine::Ref<ui::Text> amountBuff;
    LocationKey locationKey{};
    // The boost plate, shown while the boost runs.
    engine::Ref<engine::GameObject> bottonPart;
    engine::Ref<ui::Image> CurencyIcon;
    // The mine's name.
    engine::Ref<ui::Text> m_Title;

    const LocationKey& GetLocationKey() const { return locationKey; }
    void SetInfo(const std::string& iconSprite, const BigIntegerWrapper& currency, float buffSeconds, bool currentLocation);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
