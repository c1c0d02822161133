#pragma once
// The shop page's section of battle-pass offers, with its tab: the passes' and the
// equipment's store offers make their cards under its group object; the section and its tab
// show only while a card is shown and the store is reachable.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/Shop/ShopCardSection.h"
#include "shop/Offers/IShopBattlePassGroup.h"

class ShopWindow;

class ShopBattlePassGroup final : public ShopCardSection, public IShopBattlePassGroup {
public:
    engine::Ref<ui::Button> m_TabButton;

    engine::GameObject* BattlePassGroup() override { return m_Content.Get(); }
    void UpdateLayout() override;
    bool IsShopShownOnTop() const override { return ShopOnTop(); }
    // The cards now in the section, shown or not, from the top.
    std::size_t CardCount() const;

    // Adds the section after the store's offers and its tab after theirs; null without a shop.
    static ShopBattlePassGroup* Build(ShopWindow* shop);

protected:
    // The shop lays its page out when the store comes and goes; the section follows.
    void Update() override;

private:
    bool m_WasOnline = true;
};

HOLLIN_CLASS(ShopBattlePassGroup, .MonoController().Implements<IShopBattlePassGroup>());
