#pragma once
// The popup over a tapped map location: enter an open one (its prestige stars and a rock
// barrier still being removed), or buy a buyable one for its price and a total prestige level.
// While it offers a purchase it follows the paying wallet.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "screens/Map/BarrierMapRow.h"
#include "screens/Map/MapBuyButton.h"
#include "screens/Map/MapPrestigeRow.h"

namespace Windows::Map {

class MapPopup final : public engine::Component {
public:
    engine::Event<> OnEnter;
    engine::Event<> OnBuy;
    engine::Event<> OnChangeTarget;
    LocationKey Target;
    Island IsisadSoft = Island::None;

    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> name_lbl;
    engine::Ref<MapPrestigeRow> prestige;
    engine::Ref<MapBuyButton> buy_button;
    engine::Ref<ui::Button> enter_button;
    engine::Ref<BarrierMapRow> barrierMapRow;
    float timeTween = 0.25f;
    float jumpPower = 30;
    float StartX = 0.6f;
    engine::Ref<engine::GameObject> m_PricePrestigePart;
    engine::Ref<ui::Text> m_PricePrestigeText;
    engine::Color m_EnoughTextColor{1, 1, 1, 1};
    engine::Color m_EnoughOutlineTextColor{0, 0.3804f, 0.0471f, 1};
    engine::Color m_LacksTextColor{0.9137f, 0.2f, 0.1373f, 1};
    engine::Color m_LacksOutlineTextColor{0, 0, 0, 1};
    // A clear cover of the board just under the popup: a tap beside the popup puts it away.
    engine::Ref<ui::Button> m_TapOutside;

    void SetLocation(const std::string& iconSprite, const std::string& title);
    void SetOpen(const std::string& iconSprite, const std::string& title, int prestigeLevel, const LocationKey& key, bool needBarrierRow,
                 float timeLeft);
    void SetBuyable(const std::string& iconSprite, const std::string& title, const Utility::Datas::BigIntegerWrapper& price, Island island);
    void SetDefault(engine::Vector3 endPosition);
    void PlayActiveAnimation(engine::Vector3 endPosition);
    void Hide() { GetGameObject()->SetActive(false); }
    // In front of everything else on the board, its cover right under it.
    void Raise();
    bool IsListeningToWallet() const { return static_cast<bool>(m_SoftListen); }

    void ClickBuy();
    void ClickEnter();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The total prestige of every location, and what the target asks for.
    static int TotalPrestige();

    Utility::Datas::BigIntegerWrapper m_Price;
    Island m_Island = Island::None;
    engine::Subscription m_SoftListen;
    engine::Subscription m_BuyClick, m_EnterClick, m_OutsideClick;
    tween::TweenPtr m_Tween;
};

}  // namespace Windows::Map
