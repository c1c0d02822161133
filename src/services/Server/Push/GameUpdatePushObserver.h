#pragma once
// "GameUpdate": opens the game's store page.
#include "core/Hollin/ClassInfo.h"
#include "services/Server/Push/IPushObserver.h"

namespace Server::Push {

class GameUpdatePushObserver final : public IPushObserver {
public:
    static constexpr const char* m_Key = "GameUpdate";
    std::string Key() const override { return m_Key; }
    void Invoke(const std::map<std::string, std::string>& data) override;
};

// "Test": confirms in the log that server pushes arrive.
class TestPushObserver final : public IPushObserver {
public:
    static constexpr const char* m_Key = "Test";
    std::string Key() const override { return m_Key; }
    void Invoke(const std::map<std::string, std::string>& data) override;
};

HOLLIN_CLASS(GameUpdatePushObserver, .Controller().Implements<IPushObserver>());
HOLLIN_CLASS(TestPushObserver, .Controller().Implements<IPushObserver>());

}  // namespace Server::Push
