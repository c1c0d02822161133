#pragma once
// Stands in for the app store's purchase SDK until the shop brings the real one: products
// and their price texts are what tests (or the composition root) give it, and a purchase is
// granted or refused on a later frame as tests set it. Nothing is ever charged.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/services/IStorePurchases.h"

namespace services {

class StorePurchasesStandin final : public IStorePurchases {
public:
    enum class Outcome { Granted, Failed };

    StorePurchasesStandin();

    bool IsInitialized() const override { return true; }
    std::string PriceText(const std::string& productId) const override;
    void Purchase(const std::string& productId, Callback callback) override;

    // A product the store sells, with its price text.
    void SetProduct(const std::string& productId, std::string priceText) { m_Products[productId] = std::move(priceText); }
    // How the purchases from now on end.
    void SetOutcome(Outcome outcome) { m_Outcome = outcome; }
    // The products of every purchase asked for, in order.
    const std::vector<std::string>& Purchases() const { return m_Purchases; }

private:
    struct Pending {
        bool granted;
        Callback callback;
    };
    void Frame();

    std::map<std::string, std::string> m_Products;
    Outcome m_Outcome = Outcome::Granted;
    std::optional<Pending> m_Pending;
    std::vector<std::string> m_Purchases;
    engine::Subscription m_Frame;
};

}  // namespace services
