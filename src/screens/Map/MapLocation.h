#pragma once
// One mine location on the world map: open (with what it earned while the player was
// elsewhere), buyable (with its price, red while the paying wallet is short) or closed. A tap
// plays its pulse and is passed on to its island.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "core/TwoColors.h"
#include "core/TwoSprites.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationConfig.h"
#include "production/LocationKeys.h"
#include "production/LocationsConfigController.h"
#include "screens/Map/ChooseLocationAnimation.h"
#include "screens/Map/LocationState.h"
#include "screens/Map/MapPriceIcon.h"

namespace Windows::Map {

class MapLocation : public engine::Component {
public:
    engine::Event<MapLocation*> OnClick;
    LocationState State = LocationState::Closed;

    // ---- set in the scene ----
    LocationKey key;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> clockIcon;
    engine::Ref<ui::Text> label;
    engine::Ref<ui::Text> money;
    engine::Ref<ui::Button> click_catcher;
    engine::Ref<engine::GameObject> open_part;
    engine::Ref<engine::GameObject> close_part;
    TwoColors text_colors{{1, 1, 1, 1}, {0.9137f, 0.2f, 0.1373f, 1}};
    TwoSprites locks_pair;
    engine::Ref<MapPriceIcon> priceIcon;
    engine::Ref<ChooseLocationAnimation> chooseLocationAnimation;
    // The wallet that pays for the location; None: its own island's.
    Island islsadSoft = Island::None;
    engine::Ref<ui::Image> m_BackLocation;
    ui::Vector2 m_IconSizeDelta{140, 140};
    ui::Vector2 m_IconSizeDeltaSetBuy{170, 140};
    engine::Color m_OpenBackColor{1, 1, 1, 1};
    engine::Color m_CloseBackColor{0.5f, 0.5f, 0.5f, 1};

    const LocationKey& Key() const { return key; }
    Island IslsadSoft() const { return islsadSoft; }
    // The island whose wallet pays for this location.
    Island PayingIsland() const { return islsadSoft == Island::None ? key.island : islsadSoft; }

    virtual void SetActivePriceIcon(bool value);
    virtual void SetOpen(const LocationConfig& config);
    virtual void SetAmount(const std::string& amountCurrency);
    virtual void SetClose();
    virtual void SetPartOpen(bool open);
    void SetBuy(const LocationConfig& config, LocationsConfigController& configs);
    // A buyable location the current island can pay for shakes its icon.
    void ShakeRotation(const LocationConfig& config, LocationsConfigController& configs);
    void SetShadow(bool state);
    // The back plate's look: a highlight sprite, or empty for its own.
    void SetMaterial(const std::string& material);
    void Tap();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void SetSize(ui::Image* image, ui::Vector2 size);

    engine::Subscription m_Click;
    tween::TweenPtr m_Shake;
    std::string m_BackSprite;
    bool m_BackSpriteKept = false;
};

}  // namespace Windows::Map
