#pragma once
// The roulette widgets of the wheel's screen: the pop of a won booster, slot elements placed
// around the wheel, spin buttons with price and sale labels, and the first-opening presentation.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/Effects/FlareItem.h"
#include "world/Rewards/RewardRef.h"

namespace MetaGame::FortuneWheel {

class FortuneWheelGetBoosterTween final : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Booster;
    engine::Ref<ui::ParticleSystem> m_Flash;

    std::shared_ptr<tween::Sequence> BuildShowBoosterTween(float duration);

protected:
    // The pop plays, with duration 1, each time its object is shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    tween::TweenPtr m_Tween;
};

// One slot of the wheel, placed by its id around the circle.
class RouletteElement : public engine::Component {
public:
    int ID = 0;
    engine::Ref<ui::Image> iconReward;
    RewardRef rewardRef;
    float distanse = 270;
    engine::Ref<ui::Text> timeText;

    void SetElement(int id, const std::string& icon, const RewardRef& reward);
};

// A milestone reward for a number of spins.
struct RewardPerRoul {
    RewardRef reward;
    std::string icon;
    int numberRoul = 0;
    int id = 0;
};

class RoulerreElementPerpoul final : public RouletteElement, public IVerticalFlareHost {
public:
    engine::Ref<ui::Text> amountText;
    engine::Ref<ui::Image> isDoneImage;
    engine::Ref<ui::Image> backElement;
    bool needFlare = false;
    RewardPerRoul rewardPerRoul;

    bool NeedFlare() const override { return needFlare; }
    ui::Image* BackElement() const { return backElement.Get(); }
    int AmountSpin() const { return rewardPerRoul.numberRoul; }
};

class SpinButton : public engine::Component {
public:
    engine::Event<> OnClickButton;

    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> rightLenta;
    engine::Ref<ui::Image> buttonImage;
    engine::Ref<ui::Text> priceText;
    std::string goodsprite = "button_green";
    std::string badsprite = "button_grey";
    ui::Color badColor{0.55f, 0.55f, 0.55f, 1};
    ui::Color goodColor{0.95f, 0.75f, 0.2f, 1};

    ui::Button* Button() const { return button.Get(); }
    double Price() const { return price; }
    bool AbleToSpin() const { return ableToSpin; }

    virtual void SetButton(bool interactable, double buttonPrice, bool activeSale, const std::string& saleText);
    void SetInteractableButton(bool interactable);
    // Short of hard currency: the top-up window opens for what is missing.
    void OnClickSpin();

protected:
    void Paint(bool good);
    static std::string PriceText(double value);

    bool ableToSpin = false;
    double price = 0;
};

class SpinButtonX1 final : public SpinButton {
public:
    engine::Ref<engine::GameObject> saleOldPrice;
    engine::Ref<ui::Image> saleimage;
    engine::Ref<ui::Image> iconHard;
    engine::Ref<ui::Text> saleText;

    void SetButton(bool interactable, double buttonPrice, bool activeSale, const std::string& saleTextValue) override;
};

class AnimationFirstOpenWheel final : public engine::Component {
public:
    engine::Ref<ui::Image> blackBack;
    engine::Ref<ui::Image> character;
    engine::Ref<ui::Image> blablaimage;
    float timeAbleBack = 0.3f;
    float timeMoveCharacter = 0.5f;
    float timeMoveBlabla = 0.4f;
    float timeInterval = 2.0f;
    float startScaleBaBla = 0.3f;
    float EndXCharacter = 0;

    void PlayAnimation();
    void SetDefault();
    bool IsPlaying() const { return m_Tween && m_Tween->IsPlaying(); }

protected:
    void OnDestroy() override {
        if (m_Tween) m_Tween->Kill();
    }

private:
    tween::TweenPtr m_Tween;
};

}  // namespace MetaGame::FortuneWheel
