#pragma once
// An equipment offer's card in the shop's battle-pass section: its title and art, what it
// gives, the time it stays, the store price on the buy button and an info button to its
// overview. The card sells the offer its template names.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Rewards/Views/RewardView.h"

struct EquipmentOfferViewConfig;

class EquipmentOffer final : public engine::Component {
public:
    using OfferAction = std::function<void(const std::string& indexOffer)>;
    static constexpr int kRewardSlots = 4;

    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Button> m_InfoButton;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_TimeText;
    engine::Ref<ui::Image> m_Back;
    engine::Ref<ui::Image> m_Ribbon;
    engine::Ref<ui::Image> m_MainIcon;
    engine::Ref<ui::Text> m_Title;
    std::vector<engine::Ref<ui::Image>> m_RewardIcons;
    std::vector<engine::Ref<ui::Text>> m_RewardAmounts;
    // Set on the template: the offer this card sells.
    std::string m_OfferIndex;

    void InitOffer(OfferAction onBuy, const std::string& price, OfferAction infoButtonCallback);
    void SetLook(const EquipmentOfferViewConfig& view, const std::vector<RewardView>& rewards);
    void SetActive() { GetGameObject()->SetActive(true); }
    void SetInactive() { GetGameObject()->SetActive(false); }
    void SetTimeText(const std::string& text);

    static engine::GameObject* Build(engine::GameObject* parent, const std::string& name, const std::string& offerIndex);
};
