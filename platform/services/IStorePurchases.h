#pragma once
// Purchases through the device's app store: the store's localized price text of a product,
// and buying it. What a granted product gives the player is each offer's own business.
#include <functional>
#include <string>

namespace services {

class IStorePurchases {
public:
    // (granted) once per purchase, on a later frame: true when the store granted the product,
    // false when the purchase failed, was cancelled or the product is unknown.
    using Callback = std::function<void(bool granted)>;

    virtual ~IStorePurchases() = default;
    // False until the store has answered with its products.
    virtual bool IsInitialized() const = 0;
    // Empty for a product the store does not know.
    virtual std::string PriceText(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, Callback callback) = 0;
};

}  // namespace services
