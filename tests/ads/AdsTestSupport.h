/*
 * Gives the advertising tests a fixture where the ad service runs on a simulated network that
 * takes one second to load and 15 to show. SetUp provides the journal and the service as beans,
 * starts the service and waits for the first load, so tests begin with a video ready. They then
 * steer the network and read callbacks or the journal's entries by name.
 */
#pragma once
// The advertising subsystem on the manual clock: the sandbox ad network with the ad service
// on it, and an analytics journal to read what was reported.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "ads/AdsController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/IAnalyticEvents.h"
#include "platform/ui/AudioListener.h"

namespace ads_tests {

class JournalAnalytics final : public services::IAnalyticEvents {
public:
    struct Entry {
        std::string name;
        nlohmann::json parameters;
    };
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType) override {
        entries.push_back({name, parameters});
    }
    std::vector<Entry> Named(const std::string& name) const {
        std::vector<Entry> out;
        for (const Entry& entry : entries)
            if (entry.name == name) out.push_back(entry);
        return out;
    }
    std::vector<Entry> entries;
};

class AdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A level other than 1 lets a test tell a volume restored after a video from a plain
        // reset.
        ui::AudioListener::setVolume(0.8f);
        network = std::make_unique<services::SandboxAdNetwork>();
        network->SetLoadSeconds(1);
        network->SetShowSeconds(15);
        // Provided before the service starts, so that its first reports can reach the journal.
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics));
        ads = engine::GameObject::Create("Ads")->AddComponent<AdsController>();
        ads->SetSdk(network.get());
        m_Provided.push_back(Hollin::Beans::Provide<AdsController>(ads));
        ads->Init();
        // The SDK reports its start, then the video loads.
        Seconds(1.5);
    }
    void TearDown() override {
        // The network goes last because the ad service was given a bare pointer to it.
        m_Provided.clear();
        ui::AudioListener::setVolume(1);
        EngineTest::TearDown();
        network.reset();
    }

    std::unique_ptr<services::SandboxAdNetwork> network;
    AdsController* ads = nullptr;
    JournalAnalytics analytics;
    std::vector<engine::Subscription> m_Provided;
};

}  // namespace ads_tests
