/*
 * Ties a reward to one shop pack type, set at construction and only read afterwards.
 */
#pragma once
// The contents of one shop pack.
#include "world/Rewards/IReward.h"
#include "world/Rewards/ShopPackType.h"

class ShopOfferReward final : public IReward {
public:
    // The leading :: names the enum, which the method of the same name hides inside the class.
    explicit ShopOfferReward(::ShopPackType shopPackType) : m_ShopPackType(shopPackType) {}
    ::ShopPackType ShopPackType() const { return m_ShopPackType; }

private:
    ::ShopPackType m_ShopPackType;
};
