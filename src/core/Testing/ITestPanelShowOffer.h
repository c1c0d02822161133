#pragma once
// An offer that the cheat panel can put on at once: its panel (and its card in the shop)
// opens as if the offer had started by itself. The panel's "open all offers" calls every
// offer that answers this, one after the other.
class ITestPanelShowOffer {
public:
    virtual ~ITestPanelShowOffer() = default;
    virtual void OpenOfferPanelInShop() = 0;
};
