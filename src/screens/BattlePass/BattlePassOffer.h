#pragma once
// A pass offer's card in the shop's battle-pass section: the pass's art and texts, the pass's
// remaining time, the store price on the buy button and an info button to the offer's
// overview. The card sells the offer it was made for (its pass and product), whatever the
// caller passes around.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Rewards/BattlePassReward.h"

class BattlePassSkin;

class BattlePassOffer final : public engine::Component {
public:
    using OfferAction = std::function<void(const ::BattlePassReward&)>;

    engine::Ref<ui::Button> m_InfoButton;
    engine::Ref<ui::Text> m_Price;
    engine::Ref<ui::Text> m_Time;
    engine::Ref<ui::Button> m_ButtonBuy;
    engine::Ref<ui::Image> m_Back;
    engine::Ref<ui::Image> m_Art;
    engine::Ref<ui::Text> m_Title;
    engine::Ref<ui::Text> m_Description;
    // Set on the template: the offer this card stands for.
    std::optional<::BattlePassReward> m_OfferType;
    // A pack rather than the premium track alone (its own heading).
    bool m_IsPack = false;

    void InitOffer(OfferAction onBuy, const std::string& price, OfferAction infoButtonCallback);
    void SetSkin(const BattlePassSkin& skin);
    void Click();
    void SetTimeText(const std::string& text);
    void SetPrice(const std::string& price);
    const std::string& Price() const;
    void SetActive() { GetGameObject()->SetActive(true); }
    void SetInactive() { GetGameObject()->SetActive(false); }

    // The card templates of the passes' offers, by the names the pass config gives them.
    static engine::GameObject* Build(engine::GameObject* parent, const std::string& name, const ::BattlePassReward& offer, bool pack);

private:
    OfferAction m_OnBuy;
};
