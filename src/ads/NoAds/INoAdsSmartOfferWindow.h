#pragma once
// The no-ads offer's own pop-up, as the smart offer module sees it: filled once with its buy
// action, the store's price text and the description, then shown and closed.
#include <functional>
#include <string>

class INoAdsSmartOfferWindow {
public:
    virtual ~INoAdsSmartOfferWindow() = default;
    virtual void SetUp(std::function<void()> buy, const std::string& price, const std::string& descriptionKey, const std::string& highlightKey) = 0;
    virtual void ShowOffer() = 0;
    virtual void CloseOffer() = 0;
    virtual bool IsOfferOpen() const = 0;
};
