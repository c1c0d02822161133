#pragma once
// The app store of this desktop, like a phone store's test mode: its products and their
// price texts come from the data asset "Data/Store/SandboxStore", a purchase is answered on
// a later frame (granted, failed or cancelled: asked of the player on the confirm sheet, or
// as the store is told), and nothing is ever charged. Granted purchases are kept in a
// ledger file in the data folder until the game finishes them, so a purchase cut off by a
// kill is handed over again at the next start.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/services/IStorePurchases.h"

namespace services {

class SandboxStore final : public IStorePurchases {
public:
    // How purchase requests are answered: asked of the player, or always the same way.
    enum class Answer { Ask, Grant, Fail, Cancel };
    // An open purchase the player is asked to confirm.
    struct Question {
        std::string productId;
        std::string priceText;
    };

    static constexpr const char* AssetName = "Data/Store/SandboxStore";
    static constexpr const char* LedgerFileName = "store_pending.json";

    // Products from the data asset, the ledger in the persistent data folder.
    SandboxStore();
    SandboxStore(std::map<std::string, std::string> products, std::filesystem::path ledger);
    ~SandboxStore() override;
    SandboxStore(const SandboxStore&) = delete;
    SandboxStore& operator=(const SandboxStore&) = delete;

    // The answer stores made from now on start with (the `--store` option).
    static void SetDefaultAnswer(Answer answer);
    static Answer DefaultAnswer();
    // "grant", "fail", "cancel"; nothing for another text.
    static std::optional<Answer> ParseAnswer(const std::string& text);
    // The store whose sheet the front end draws, if one lives.
    static SandboxStore* Active();

    bool IsInitialized() const override { return true; }
    std::string PriceText(const std::string& productId) const override;
    void Purchase(const std::string& productId, Callback callback) override;
    void SetDeliveryHandler(DeliveryHandler handler) override;
    void FinishPurchase(const std::string& transactionId) override;
    std::vector<StorePurchase> PendingPurchases() const override { return m_Pending; }

    void SetAnswer(Answer answer) { m_Answer = answer; }
    // The purchase waiting for the player's answer on the sheet.
    const std::optional<Question>& OpenQuestion() const { return m_Question; }
    // The player's answer on the sheet: true confirms, false cancels.
    void AnswerQuestion(bool confirm);

    // Products and price texts of the asset at `text`; a broken entry is logged and left out.
    static std::map<std::string, std::string> ReadProducts(const std::string& text, const std::string& where);

private:
    struct Request {
        std::string productId;
        Callback callback;
        std::optional<PurchaseOutcome> outcome;
    };

    void Frame();
    void Resolve(PurchaseOutcome outcome);
    void LoadLedger();
    bool WriteLedger();

    std::map<std::string, std::string> m_Products;
    std::filesystem::path m_LedgerPath;
    Answer m_Answer;
    std::optional<Request> m_Request;
    // Requests refused while another was under way, answered on the next frame.
    std::vector<Callback> m_Refused;
    std::optional<Question> m_Question;
    std::vector<StorePurchase> m_Pending;
    // Transactions handed to the handler since it was set.
    std::vector<std::string> m_HandedOver;
    DeliveryHandler m_Handler;
    long long m_NextTransaction = 1;
    engine::Subscription m_Frame;
};

}  // namespace services
