/*
 * Works as two coroutines in a row. Init starts CheckTargetVersion, which compares the server's
 * letter and number with those in PlayerPrefs and records the outcome in LoaderBalance's
 * NeedLoadBalance; LoadBalance then reads that flag and fetches the table only if it is set. A
 * newly seen version waits in m_PendingLetter and m_PendingVersion until CommitVersion writes it.
 * The exits of LoadBalance go through CallEndProcess, which is what releases whoever called Init.
 */
#include "content/legacy/BalanceDownloader.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "content/InternetChecker.h"
#include "content/legacy/LegacyRequest.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "production/LoaderBalance.h"

namespace Content::Legacy {

namespace {
// Renaming either key makes an existing install look like a first run: the letter reads as empty,
// the number as 0, and the table is downloaded again.
constexpr const char* kLetterKey = "VersionLetter";
constexpr const char* kVersionKey = "Version";
constexpr std::size_t kMaxVersionReplyBytes = 64u << 10;

// Prefers the transfer's own error text and falls back to the name of the result code when that
// text is empty.
std::string Describe(const net::HttpResponse& response) {
    return response.error.empty() ? std::string(net::ToString(response.result)) : response.error;
}
}  // namespace

// Without a connection or a version address the callback runs inside Init, before it returns, so
// the caller must be ready for it by then. An empty BalanceURL is not tested here but in
// LoadBalance.
void BalanceDownloader::Init(std::function<void()> callback) {
    endProcessCallBack = std::move(callback);
    ableToContinue = false;
    if (InternetChecker::IsHaveInternetConnection && !BalanceURLVersion.empty()) StartCoroutine(CheckTargetVersion());
    else CallEndProcess();
}

// The flag is set before the callback runs, so code called from there already sees ableToContinue
// as true. The callback is kept, so a second call would run it again.
void BalanceDownloader::CallEndProcess() {
    ableToContinue = true;
    if (endProcessCallBack) endProcessCallBack();
}

// LoadBalance runs as a routine of its own; the version check ends without awaiting it.
void BalanceDownloader::CallEndProcessCheckBalance() { StartCoroutine(LoadBalance()); }

// The two halves are written independently, because the check may have set only one of them.
// Clearing them afterwards makes a repeated call write nothing.
void BalanceDownloader::CommitVersion() {
    if (m_PendingLetter) engine::PlayerPrefs::SetString(kLetterKey, *m_PendingLetter);
    if (m_PendingVersion) engine::PlayerPrefs::SetInt(kVersionKey, *m_PendingVersion);
    m_PendingLetter.reset();
    m_PendingVersion.reset();
}

engine::Routine BalanceDownloader::CheckTargetVersion() {
    auto transfer = SendGet(BalanceURLVersion, RequestTimeoutSeconds, kMaxVersionReplyBytes);
    {
        engine::Routine wait = AwaitTransfer(transfer);
        co_await std::move(wait);
    }
    const net::HttpResponse& response = transfer->Response();
    if (!response.IsSuccess()) {
        engine::Debug::LogError("BalanceDownloader >>> " + Describe(response));
        // NeedLoadBalance is not touched on this path, so LoadBalance acts on the value the flag
        // already had.
        CallEndProcessCheckBalance();
        co_return;
    }
    auto* loader = LoaderBalance::Instance();
    try {
        const auto tree = nlohmann::json::parse(response.text);
        const auto& data = tree.at("data");
        const std::string letter = data.at("VersionLetter").get<std::string>();
        const std::string versionText = data.at("Version").get<std::string>();
        int version = 0;
        auto [end, ec] = std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
        // The whole text must be consumed: "3" passes, while "3a" stops early and "" yields an
        // error. The exception is caught below, so the check still moves on to LoadBalance.
        if (ec != std::errc() || end != versionText.data() + versionText.size()) throw std::runtime_error("Version \"" + versionText + "\" is not a number");

        const std::string storedLetter = engine::PlayerPrefs::GetString(kLetterKey);
        const int storedVersion = engine::PlayerPrefs::GetInt(kVersionKey, 0);
        // Drops what an earlier run may have left pending, so that only this reply can be
        // committed.
        m_PendingLetter.reset();
        m_PendingVersion.reset();
        // With no stored letter but a stored number, only the letter is pending; no branch below
        // asks for a download, unless the letter is "-1", and the letter is saved at once.
        if (storedLetter.empty()) m_PendingLetter = letter;
        // 0 doubles as "nothing stored", being the default given to GetInt, so a first run always
        // asks for the table.
        if (storedVersion == 0) {
            m_PendingVersion = version;
            loader->NeedLoadBalance = true;
        } else if (letter == "-1") {
            // The letter "-1" forces a download whatever the numbers are, and leaves the stored
            // number as it was.
            loader->NeedLoadBalance = true;
        } else if (storedLetter == letter && storedVersion != version) {
            engine::Debug::LogError("Прошел Букву");
            engine::Debug::LogError("Прошел Версию");
            m_PendingLetter = letter;
            m_PendingVersion = version;
            loader->NeedLoadBalance = true;
        } else {
            loader->NeedLoadBalance = false;
        }
        // Nothing to download: the version is as good as taken.
        if (!loader->NeedLoadBalance) CommitVersion();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("error in check target version e = ") + e.what());
    }
    CallEndProcessCheckBalance();
}

engine::Routine BalanceDownloader::LoadBalance() {
    auto* loader = LoaderBalance::Instance();
    engine::Debug::Log(std::string("NeedLoadBalance ") + (loader->NeedLoadBalance ? "True" : "False"));
    if (!loader->NeedLoadBalance) {
        CallEndProcess();
        co_return;
    }
    engine::Debug::LogError("Дошел до загрузки баланса");
    if (BalanceURL.empty()) {
        engine::Debug::LogError("BalanceDownloader >>> no balance table address is set; the shipped balance stays");
        loader->NeedLoadBalance = false;
        CallEndProcess();
        co_return;
    }
    auto transfer = SendGet(BalanceURL, RequestTimeoutSeconds, LoaderBalance::m_MaxTextLength);
    {
        engine::Routine wait = AwaitTransfer(transfer);
        co_await std::move(wait);
    }
    // The wait spans frames, so the loader is looked up again instead of reusing the pointer taken
    // before it.
    loader = LoaderBalance::Instance();
    const net::HttpResponse& response = transfer->Response();
    if (!response.IsSuccess()) {
        // Nothing arrived: the stored tables stay as they are.
        loader->NeedLoadBalance = false;
        CallEndProcess();
        engine::Debug::LogError("BalanceDownloader >>> " + Describe(response));
        co_return;
    }
    const bool read = loader->ParseBalanceText(response.text);
    if (read && loader->LiftInfo.empty() && loader->TradeInfo.empty() && loader->MainesInfo.empty())
        engine::Debug::LogError("BalanceDownloader >>> the balance table has no rows; the shipped balance stays");
    // One non-empty table of the three is enough. A reply that parses but has no rows is handled
    // like an unreadable one.
    if (read && !(loader->LiftInfo.empty() && loader->TradeInfo.empty() && loader->MainesInfo.empty())) {
        CommitVersion();
    } else {
        // A table that cannot be read must not wipe the balance the player plays on.
        loader->NeedLoadBalance = false;
        // Forgets the refused table's version, so a later CommitVersion cannot store it.
        m_PendingLetter.reset();
        m_PendingVersion.reset();
    }
    CallEndProcess();
}

}  // namespace Content::Legacy
