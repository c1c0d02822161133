#pragma once
// One card of the boosters window in one of three looks: a running booster with its countdown
// (`Active`), an owned booster that can be started (`CanActivate`), or one of today's pool
// that can be bought (`Buy`); the colours and the button of each come from the card config.
// Instant cash shows the coins it pays now instead of a multiplier.
#include <functional>
#include <memory>

#include "core/Timer/TweenTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/BoosterDescription.h"
#include "screens/Boosters/BoosterCardConfig.h"

enum class CardState { Active = 0, CanActivate = 1, Buy = 2 };

class BoosterCard final : public engine::Component {
public:
    static constexpr ui::Color kCanBuyColor{0.473128f, 0.641509f, 0.432716f, 1};
    static constexpr ui::Color kCanActivateColor{0.0392156f, 0.537254f, 0.662745f, 1};

    // ---- set in the scene ----
    engine::Ref<ui::RectTransform> main_ract;
    std::shared_ptr<const BoosterCardConfig> config;
    engine::Ref<ui::Text> timer_lbl;
    engine::Ref<ui::Image> back_main;
    engine::Ref<ui::Image> back_head;
    engine::Ref<ui::Image> back_head_value_inst;
    // The turning glow behind a running booster.
    engine::Ref<engine::GameObject> hypno;
    engine::Ref<ui::Image> icon_small;
    engine::Ref<ui::Image> icon_small_inst;
    engine::Ref<ui::Image> icon_small_value_inst;
    engine::Ref<ui::Image> icon_big;
    // Count badges of the two faces, each with its text.
    engine::Ref<engine::GameObject> notify;
    engine::Ref<ui::Text> notify_lbl;
    engine::Ref<engine::GameObject> notify_inst;
    engine::Ref<ui::Text> notify_inst_lbl;
    engine::Ref<ui::Image> btn_image;
    engine::Ref<ui::Text> btn_lbl;
    engine::Ref<ui::Button> btn;
    // What a booster of the pool costs, beside "Buy" on its button: the gem and the price.
    engine::Ref<engine::GameObject> btn_price;
    engine::Ref<ui::Text> btn_price_lbl;
    // The two faces: a multiplier, or the coins of instant cash.
    engine::Ref<engine::GameObject> m_Booster;
    engine::Ref<ui::Text> m_ValueText;
    engine::Ref<engine::GameObject> m_Inst;
    engine::Ref<ui::Text> m_CashText;

    BoosterDescriptionPtr description;
    engine::Event<BoosterCard*> OnClick;
    // The running countdown of the card reached its end.
    engine::Event<BoosterCard*> OnActiveTimerEnd;
    // Set by the pool that made the card.
    std::function<void(BoosterCard*)> ReturnInPool;

    int Count() const { return description ? description->Count() : 0; }
    CardState GetCardState() const { return cardState; }
    bool IsActiveLook() const { return cardState == CardState::Active; }
    ui::Image* Icon_small() const { return icon_small.Get(); }
    float Height() const { return main_ract ? main_ract->GetSizeDelta().y : 0; }
    ui::RectTransform* RT() const { return main_ract.Get(); }
    // The colour the head's value plate took in the last buy or can-activate look.
    ui::Color CanBuyColor() const { return m_CanBuyColor; }
    ui::Color CanActivateColor() const { return m_CanActivateColor; }
    // The outline colour the button's caption takes in the current look (drawn by a text
    // renderer that has outlines; ours keeps it for it).
    ui::Color ButtonOutline() const { return m_ButtonOutline; }

    void SetNotActiveDesctiption(const BoosterDescriptionPtr& desc);
    void SetActiveDesctiption(const BoosterDescriptionPtr& desc);
    void SetCanActivate(const std::string& icon, int cnt, float time);
    void SetCanBuy(const std::string& icon, float time);
    void SetActivated(const std::string& icon, float time);
    void SetIsInstantCash(bool isInst);
    void SetEnableButton(bool value);

protected:
    void Awake() override;
    void OnDestroy() override { timer.KillTimer(); }

private:
    const BoosterCardConfig& Config();
    void ApplyColors(const ColorPair& colors);
    void ShowButton(const std::string& sprite, const std::string& textKey, ui::Color outline);
    void ShowSmallIcon(const std::string& icon);
    // The price beside the caption in the buy look; the caption alone, centred, otherwise.
    void ShowPrice(bool show);
    void WriteTimeLeft();

    CardState cardState = CardState::Buy;
    TweenTimer timer;
    ui::Color m_CanBuyColor{};
    ui::Color m_CanActivateColor{};
    ui::Color m_ButtonOutline{};
};
