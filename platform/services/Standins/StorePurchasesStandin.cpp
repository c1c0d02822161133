#include "platform/services/Standins/StorePurchasesStandin.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace services {

StorePurchasesStandin::StorePurchasesStandin() {
    m_Frame = engine::Engine::Get().AddSystem(engine::FramePhase::PreUpdate, [this] { Frame(); });
}

std::string StorePurchasesStandin::PriceText(const std::string& productId) const {
    auto it = m_Products.find(productId);
    return it == m_Products.end() ? std::string() : it->second;
}

void StorePurchasesStandin::Purchase(const std::string& productId, Callback callback) {
    m_Purchases.push_back(productId);
    if (m_Pending) {
        // The store runs one purchase flow at a time; a second request fails at once.
        engine::Debug::LogWarning("StorePurchasesStandin >> " + productId + ": a purchase is already under way");
        if (callback) callback(false);
        return;
    }
    const bool known = m_Products.contains(productId);
    if (!known) engine::Debug::LogError("StorePurchasesStandin >> unknown product " + productId);
    // The answer comes on a later frame, as the store's would.
    m_Pending = Pending{known && m_Outcome == Outcome::Granted, std::move(callback)};
}

void StorePurchasesStandin::Frame() {
    if (!m_Pending) return;
    Pending done = std::move(*m_Pending);
    m_Pending.reset();
    if (done.callback) done.callback(done.granted);
}

}  // namespace services
