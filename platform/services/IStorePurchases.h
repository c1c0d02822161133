#pragma once
// Purchases through the device's app store: the store's localized price text of a product,
// buying it, and the granted purchases the game still has to deliver. A granted purchase
// stays pending in the store until the game says it has given and saved it, so a purchase
// cut off by a kill is handed over again at the next start.
#include <functional>
#include <string>
#include <vector>

namespace services {

enum class PurchaseOutcome { Granted, Failed, Cancelled };

// One granted purchase: the store's transaction id and the product.
struct StorePurchase {
    std::string transactionId;
    std::string productId;
};

class IStorePurchases {
public:
    // Once per purchase request, on a later frame, after a granted purchase went to the
    // delivery handler.
    using Callback = std::function<void(PurchaseOutcome outcome)>;
    // Delivers a granted purchase; the game calls FinishPurchase once it is given and saved.
    using DeliveryHandler = std::function<void(const StorePurchase& purchase)>;

    virtual ~IStorePurchases() = default;
    // False until the store has answered with its products.
    virtual bool IsInitialized() const = 0;
    // Empty for a product the store does not know.
    virtual std::string PriceText(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, Callback callback) = 0;
    // The one handler of granted purchases. Setting it hands over every purchase still
    // pending, on the next frame.
    virtual void SetDeliveryHandler(DeliveryHandler handler) = 0;
    // The purchase was given and saved: the store forgets it.
    virtual void FinishPurchase(const std::string& transactionId) = 0;
    virtual std::vector<StorePurchase> PendingPurchases() const = 0;
};

}  // namespace services
