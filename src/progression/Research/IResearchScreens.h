#pragma once
// What the research controller drives of its screens, which the game screens build: the lab
// itself and the small windows around it.
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "production/Research/ResearchDescription.h"

struct ResearchDataIsland;

class IResearchScreens {
public:
    virtual ~IResearchScreens() = default;
    // Refreshes the trees with the researches as they are now; shows nothing.
    virtual void SetDescriptions(const std::vector<ResearchDescription>& descriptions) = 0;
    virtual void ShowResearchWindow() = 0;
    // Raised when the lab begins to show.
    virtual engine::Event<>& OnBeginShow() = 0;
    // A purchase found too few points: offers `missing` points of the island for currency.
    virtual void ShowNotEnoughPoints(const std::string& iconPrice, Island island, int missing, const std::string& currencySprite) = 0;
    // A research was opened: its picture flies in from the node's icon.
    virtual void ShowOpenResearch(const ResearchDescription& description, engine::Vector3 startPosition) = 0;
    // The reset window with the points spent over every island and each island's entry.
    virtual void ShowResetWindow(int allSpent, const std::vector<ResearchDataIsland>& entries) = 0;
    // The one-time notice after the researches were reset for the player.
    virtual void ShowResetNotice() = 0;
    // The lab's button in the side column; showing it again only swaps its icon.
    virtual void ShowNotify(const std::string& /*type*/, const std::string& /*icon*/) {}
    virtual void HideNotify(const std::string& /*type*/) {}
    // A side button was tapped, with its type.
    virtual engine::Event<const std::string&>& OnNotifyClicked() { return m_NoNotifyClicks; }

private:
    engine::Event<const std::string&> m_NoNotifyClicks;
};
