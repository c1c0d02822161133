#pragma once
// The player's identity at the game server, and the letters whose rewards were given.
#include <string>
#include <vector>

#include "data/Data.h"

namespace Meta::SupportMail {

class SupportMailData final : public Data {
public:
    SupportMailData() { Clear(); }
    // A new record: the identity from the local preferences (empty where absent).
    Data& SetDefault() override;

    bool m_IdCreated;
    std::string m_UserId;
    std::string m_PlayerId;
    std::string m_UserName;
    std::string m_RestoreKey;  // a secret: never logged
    // Every letter granted, kept for good: a letter listed here is never granted again. (Saves
    // of earlier versions dropped a letter once the server showed it seen.)
    std::vector<std::string> m_GrantedLetters;

    bool IDCreated() const { return m_IdCreated; }
    const std::string& UserID() const { return m_UserId; }
    const std::string& PlayerID() const { return m_PlayerId; }
    const std::string& UserName() const { return m_UserName; }
    const std::string& RestoreKey() const { return m_RestoreKey; }

    DATA_RECORD(SupportMailData, "SupportMailData", m_IdCreated, m_UserId, m_PlayerId, m_UserName, m_RestoreKey, m_GrantedLetters)

private:
    void Clear() {
        m_IdCreated = false;
        m_UserId.clear();
        m_PlayerId.clear();
        m_UserName.clear();
        m_RestoreKey.clear();
        m_GrantedLetters.clear();
    }
};
REGISTER_DATA_RECORD(SupportMailData);

}  // namespace Meta::SupportMail
