#pragma once
// The offline-income window of a headless run: nobody is there to tap "collect", so the run
// collects every offer as it is shown, through the same path the window's button takes.
#include "platform/engine/Log.h"
#include "world/Locations/ICollectMoneyWindow.h"

namespace game {

class HeadlessCollectMoneyWindow final : public ICollectMoneyWindow {
public:
    void SetLocation(const LocationConfig& location, const Utility::Datas::BigIntegerWrapper& amount, float seconds, services::IAnalyticEvents*,
                     CollectCallback collect) override {
        m_Location = location.Location();
        m_Amount = amount;
        m_Seconds = seconds;
        m_Collect = std::move(collect);
    }
    void Show() override {
        if (!m_Collect) return;
        engine::Debug::Log("HeadlessCollectMoneyWindow >>> collects " + m_Amount.ToString() + " earned in " +
                           std::to_string(static_cast<long long>(m_Seconds)) + " s at " + m_Location.ToString());
        std::exchange(m_Collect, nullptr)(m_Amount);
    }

private:
    LocationKey m_Location;
    Utility::Datas::BigIntegerWrapper m_Amount;
    float m_Seconds = 0;
    CollectCallback m_Collect;
};

}  // namespace game
