#pragma once
// Stands in for the shop controller until the shop lands: no doubler is owned.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IShopDoublers.h"

class IShopDoublersStandin final : public IShopDoublers {
public:
    bool x2ActiveFlag() const override { return false; }
    bool x2PassiveFlag() const override { return false; }
    engine::Event<>& OnX2ActiveBoostBuy() override { return m_OnX2ActiveBoostBuy; }

private:
    engine::Event<> m_OnX2ActiveBoostBuy;
};

HOLLIN_CLASS(IShopDoublersStandin, .Controller().Implements<IShopDoublers>());
