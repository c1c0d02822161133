#pragma once
// The network half of the remote balance loader (LoaderBalance): asks the balance server for
// its version and, when the stored one is out of date, downloads the level table into the
// loader, which the balance controller then takes over the shipped tables.
//
// Reply of the version address: {"data": {"VersionLetter": "a", "Version": "3"}}. The table
// address answers the comma-separated table LoaderBalance reads.
//
// The stored version ("VersionLetter", "Version") moves on only once a table has been read,
// so a failed or unreadable download is fetched again on the next start; a table that cannot
// be read is refused and the shipped balance stays.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class LoaderBalance;

namespace Content::Legacy {

class BalanceDownloader final : public engine::Component {
public:
    static constexpr double RequestTimeoutSeconds = 30;
    // Settings; empty, nothing is downloaded.
    static inline std::string BalanceURL;
    static inline std::string BalanceURLVersion;

    // Starts the check (at once done when offline or without addresses); `endProcessCallBack`
    // runs once when the work is over, whatever its outcome.
    void Init(std::function<void()> endProcessCallBack);
    bool ableToContinue = false;

    void CallEndProcess();
    void CallEndProcessCheckBalance();

private:
    engine::Routine CheckTargetVersion();
    engine::Routine LoadBalance();
    void CommitVersion();

    std::function<void()> endProcessCallBack;
    std::optional<std::string> m_PendingLetter;
    std::optional<int> m_PendingVersion;
};

}  // namespace Content::Legacy
