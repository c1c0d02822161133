/*
 * Runs one purchase at a time as a small state machine driven by the engine's frames. Purchase
 * opens a request, Resolve gives it an outcome, and Frame later reports that outcome and frees the
 * slot. A granted purchase also enters m_Pending and the ledger file, where it stays until
 * FinishPurchase removes it, independent of the request's own life. Frame hands pending purchases
 * to the delivery handler before it reports outcomes.
 */
#include "platform/services/Desktop/SandboxStore.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace services {

namespace {
constexpr const char* kPrefix = "SandboxStore >> ";
// Read once by each constructor, so a change does not touch stores that already exist.
SandboxStore::Answer s_DefaultAnswer = SandboxStore::Answer::Grant;
SandboxStore* s_Active = nullptr;

// A missing asset gives an empty product list, with which each purchase fails as an unknown
// product.
std::map<std::string, std::string> LoadAsset() {
    auto text = engine::Resources::LoadText(SandboxStore::AssetName);
    if (!text) {
        engine::Debug::LogError(std::string(kPrefix) + SandboxStore::AssetName + " is missing: the store sells nothing");
        return {};
    }
    return SandboxStore::ReadProducts(*text, SandboxStore::AssetName);
}
}  // namespace

SandboxStore::SandboxStore() : SandboxStore(LoadAsset(), engine::Application::PersistentDataPath() / LedgerFileName) {}

SandboxStore::SandboxStore(std::map<std::string, std::string> products, std::filesystem::path ledger)
    : m_Products(std::move(products)), m_LedgerPath(std::move(ledger)), m_Answer(s_DefaultAnswer) {
    // Loaded before the frame system is added, so purchases from an earlier run are already
    // pending when Frame first runs.
    LoadLedger();
    m_Frame = engine::Engine::Get().AddSystem(engine::FramePhase::PreUpdate, [this] { Frame(); });
    s_Active = this;
}

SandboxStore::~SandboxStore() {
    // A newer store may have taken the slot: with A made before B, destroying A must leave B
    // active.
    if (s_Active == this) s_Active = nullptr;
}

void SandboxStore::SetDefaultAnswer(Answer answer) { s_DefaultAnswer = answer; }
SandboxStore::Answer SandboxStore::DefaultAnswer() { return s_DefaultAnswer; }
SandboxStore* SandboxStore::Active() { return s_Active; }

// The match is exact, including case, and Ask has no text of its own.
std::optional<SandboxStore::Answer> SandboxStore::ParseAnswer(const std::string& text) {
    if (text == "grant") return Answer::Grant;
    if (text == "fail") return Answer::Fail;
    if (text == "cancel") return Answer::Cancel;
    return std::nullopt;
}

std::map<std::string, std::string> SandboxStore::ReadProducts(const std::string& text, const std::string& where) {
    std::map<std::string, std::string> products;
    // With exceptions turned off, unreadable text gives a discarded value that is not an object,
    // so it ends in the same branch as a wrong layout.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("products") || !json["products"].is_array()) {
        engine::Debug::LogError(std::string(kPrefix) + where + ": \"products\" is not a list: the store sells nothing");
        return products;
    }
    const auto& list = json["products"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        const std::string at = where + ": products[" + std::to_string(i) + "]";
        // The type checks come before get, which throws on a value that is not a string.
        if (!entry.is_object() || !entry.contains("productId") || !entry["productId"].is_string() || !entry.contains("price") ||
            !entry["price"].is_string() || entry["productId"].get<std::string>().empty()) {
            engine::Debug::LogError(std::string(kPrefix) + at + ": needs the texts \"productId\" and \"price\", left out");
            continue;
        }
        const std::string id = entry["productId"].get<std::string>();
        // emplace keeps the existing entry and reports false for a repeated id.
        if (!products.emplace(id, entry["price"].get<std::string>()).second)
            engine::Debug::LogError(std::string(kPrefix) + at + ": " + id + " is listed twice, the first one holds");
    }
    return products;
}

std::string SandboxStore::PriceText(const std::string& productId) const {
    auto it = m_Products.find(productId);
    return it == m_Products.end() ? std::string() : it->second;
}

// The callback is not called from here, even when the answer is known at once: the outcome is
// stored and Frame reports it.
void SandboxStore::Purchase(const std::string& productId, Callback callback) {
    if (m_Request) {
        // The store runs one purchase flow at a time; a second request fails.
        engine::Debug::LogWarning(std::string(kPrefix) + productId + ": a purchase is already under way");
        m_Refused.push_back(std::move(callback));
        return;
    }
    m_Request = Request{productId, std::move(callback), std::nullopt};
    if (!m_Products.contains(productId)) {
        engine::Debug::LogError(std::string(kPrefix) + "unknown product " + productId);
        // Set directly instead of through m_Answer, so an unknown product fails even when the
        // store is told to grant.
        m_Request->outcome = PurchaseOutcome::Failed;
        return;
    }
    switch (m_Answer) {
        // The request has no outcome yet, so it holds the slot and further purchases are refused
        // until AnswerQuestion resolves it.
        case Answer::Ask: m_Question = Question{productId, PriceText(productId)}; break;
        case Answer::Grant: Resolve(PurchaseOutcome::Granted); break;
        case Answer::Fail: Resolve(PurchaseOutcome::Failed); break;
        case Answer::Cancel: Resolve(PurchaseOutcome::Cancelled); break;
    }
}

void SandboxStore::AnswerQuestion(bool confirm) {
    // An answer without an open question, such as a second tap, changes nothing.
    if (!m_Question) return;
    m_Question.reset();
    Resolve(confirm ? PurchaseOutcome::Granted : PurchaseOutcome::Cancelled);
}

// A grant must be in the ledger before the outcome is set, because Frame tells the caller about it
// from there.
void SandboxStore::Resolve(PurchaseOutcome outcome) {
    if (!m_Request) return;
    if (outcome == PurchaseOutcome::Granted) {
        // The time keeps ids apart from those of a ledger that was lost.
        const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::Get().Now().time_since_epoch()).count();
        // The counter goes up before the ledger is written: transaction 7 is saved together with
        // "next" 8, so the next run goes on from 8. A failed write still uses up its number.
        StorePurchase purchase{"sandbox-" + std::to_string(m_NextTransaction++) + "-" + std::to_string(millis), m_Request->productId};
        // Added first because WriteLedger saves the contents of m_Pending.
        m_Pending.push_back(purchase);
        if (!WriteLedger()) {
            // A grant the store could not keep could be lost to a kill: it is not made.
            m_Pending.pop_back();
            outcome = PurchaseOutcome::Failed;
        } else {
            engine::Debug::Log(std::string(kPrefix) + "granted " + purchase.productId + " as " + purchase.transactionId);
        }
    }
    m_Request->outcome = outcome;
}

void SandboxStore::SetDeliveryHandler(DeliveryHandler handler) {
    m_Handler = std::move(handler);
    // A new handler gets each purchase that is still pending, including those the previous handler
    // was given but did not finish.
    m_HandedOver.clear();
}

void SandboxStore::FinishPurchase(const std::string& transactionId) {
    auto it = std::find_if(m_Pending.begin(), m_Pending.end(), [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    if (it == m_Pending.end()) {
        engine::Debug::LogWarning(std::string(kPrefix) + "no pending purchase " + transactionId + " to finish");
        return;
    }
    m_Pending.erase(it);
    WriteLedger();
}

void SandboxStore::Frame() {
    // Pending purchases go to the handler first, so that a granted answer finds its pack given.
    if (m_Handler) {
        // The handler may call FinishPurchase, which erases from m_Pending; looping over a copy
        // keeps the iteration valid.
        const std::vector<StorePurchase> pending = m_Pending;
        for (const StorePurchase& purchase : pending) {
            if (std::find(m_HandedOver.begin(), m_HandedOver.end(), purchase.transactionId) != m_HandedOver.end()) continue;
            // Marked whether or not the handler finishes it, so an unfinished purchase is not
            // handed over again on every frame. It comes back after a restart or with a new
            // handler.
            m_HandedOver.push_back(purchase.transactionId);
            m_Handler(purchase);
        }
    }
    // Taken out before the calls, since a callback may call Purchase and add to m_Refused during
    // the loop.
    std::vector<Callback> refused = std::move(m_Refused);
    m_Refused.clear();
    for (auto& callback : refused)
        if (callback) callback(PurchaseOutcome::Failed);
    if (m_Request && m_Request->outcome) {
        Request done = std::move(*m_Request);
        // The slot is freed before the callback runs, so the callback can start the next purchase
        // itself.
        m_Request.reset();
        if (done.callback) done.callback(*done.outcome);
    }
}

void SandboxStore::LoadLedger() {
    auto text = engine::ReadWholeFile(m_LedgerPath, 1u << 20);
    // Without a ledger text the store starts with nothing pending and the counter at 1.
    if (!text) return;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("pending") || !json["pending"].is_array()) {
        // Kept aside: it may hold purchases someone has paid for.
        std::error_code error;
        // The error_code form does not throw, so a failed rename does not stop the store from
        // starting. Once moved, the old file is out of reach of the next WriteLedger.
        std::filesystem::rename(m_LedgerPath, m_LedgerPath.string() + ".bad", error);
        engine::Debug::LogError(std::string(kPrefix) + m_LedgerPath.string() + " is broken, moved aside as .bad");
        return;
    }
    // A missing or non-integer counter stays at 1, and a zero or negative one is raised to 1.
    if (json.contains("next") && json["next"].is_number_integer()) m_NextTransaction = std::max<long long>(1, json["next"].get<long long>());
    for (const auto& entry : json["pending"]) {
        if (!entry.is_object() || !entry.contains("transaction") || !entry["transaction"].is_string() || !entry.contains("product") ||
            !entry["product"].is_string()) {
            engine::Debug::LogError(std::string(kPrefix) + m_LedgerPath.string() + ": a pending entry without transaction and product, left out");
            continue;
        }
        m_Pending.push_back({entry["transaction"].get<std::string>(), entry["product"].get<std::string>()});
    }
    if (!m_Pending.empty())
        engine::Debug::Log(std::string(kPrefix) + std::to_string(m_Pending.size()) + " purchase(s) still to deliver from an earlier run");
}

// Rewrites the whole ledger from memory each time. The false result matters to Resolve, which then
// takes the grant back.
bool SandboxStore::WriteLedger() {
    nlohmann::json json = {{"next", m_NextTransaction}, {"pending", nlohmann::json::array()}};
    for (const StorePurchase& purchase : m_Pending)
        json["pending"].push_back({{"transaction", purchase.transactionId}, {"product", purchase.productId}});
    std::string error;
    if (engine::WriteFileAtomically(m_LedgerPath, json.dump(1), &error)) return true;
    engine::Debug::LogError(std::string(kPrefix) + "could not write " + m_LedgerPath.string() + ": " + error);
    return false;
}

}  // namespace services
