// The developer panel's "Open all offers": every offer that can be put on show is asked in
// turn, each once, and one that fails leaves the others to open.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Hollin/Beans.h"
#include "core/Testing/ITestPanelShowOffer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "services/Testing/DebugPanel.h"

namespace open_all_offers_tests_file {

// Notes its name in a list owned by the test, which shows both the order and the number of calls.
class Offer final : public ITestPanelShowOffer {
public:
    Offer(std::string name, std::vector<std::string>& opened, bool fails) : m_Name(std::move(name)), m_Opened(opened), m_Fails(fails) {}
    tasks::Task<> OpenOfferPanelInShop() override {
        // Noted before the failure, so an offer that fails still counts as asked.
        m_Opened.push_back(m_Name);
        // The failure comes back inside the task instead of being thrown from the call, so the
        // panel meets it when it awaits the task.
        if (m_Fails) return tasks::FromException(std::make_exception_ptr(std::runtime_error(m_Name + " has no config")));
        return tasks::CompletedTask();
    }

private:
    std::string m_Name;
    std::vector<std::string>& m_Opened;
    bool m_Fails;
};

class OpenAllOffersTest : public testing_support::EngineTest {};

TEST_F(OpenAllOffersTest, EveryOfferOpensOnceInTurnAndOneThatFailsLeavesTheOthersToOpen) {
    std::vector<std::string> opened;
    Offer pass("pass", opened, false), weekend("weekend", opened, true), elemental("elemental", opened, false);
    std::vector<engine::Subscription> offered;
    offered.push_back(Hollin::Beans::Provide<ITestPanelShowOffer>(&pass));
    offered.push_back(Hollin::Beans::Provide<ITestPanelShowOffer>(&weekend));
    offered.push_back(Hollin::Beans::Provide<ITestPanelShowOffer>(&elemental));
    // The same offer entered twice (a scene controller and its bean) opens once.
    offered.push_back(Hollin::Beans::Provide<ITestPanelShowOffer>(&pass));

    auto* panel = engine::GameObject::Create("DebugPanel")->AddComponent<DebugPanel>();
    // The panel writes its summary into this text, so it has to be set before the call.
    panel->m_Status = engine::GameObject::Create("Status")->AddComponent<ui::Text>();
    tasks::Task<> task = panel->OpenAllOffer();
    // The offers finish at once, so the whole run is complete without any frames. A failed offer
    // does not make the task itself fail.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(opened, (std::vector<std::string>{"pass", "weekend", "elemental"}));
    // Three different offers give 2 and 1; the second entry of "pass" adds to neither number.
    EXPECT_NE(panel->m_Status->GetText().find("Offers opened: 2, failed: 1"), std::string::npos) << panel->m_Status->GetText();
    EXPECT_TRUE(m_Log.Contains("weekend has no config"));

    // Dropping the subscription at index 1 withdraws "weekend" from the beans.
    offered.erase(offered.begin() + 1);
    opened.clear();
    (void)panel->OpenAllOffer();
    EXPECT_EQ(opened, (std::vector<std::string>{"pass", "elemental"})) << "an offer gone from the scene is not asked";
}

}  // namespace open_all_offers_tests_file
