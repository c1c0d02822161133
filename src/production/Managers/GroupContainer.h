#pragma once
// The manager seats of the active location's lines: the lift's, the warehouse's and one per
// shaft (index = shaft id).
#include <memory>
#include <vector>

#include "production/LocationKeys.h"
#include "production/Managers/IManagerSeat.h"
#include "production/Managers/ManagerSeat.h"

class GroupContainer {
public:
    IManagerSeat* lift = nullptr;
    IManagerSeat* trade = nullptr;
    std::vector<IManagerSeat*> mine;

    GroupContainer() = default;
    GroupContainer(const GroupContainer&) = delete;
    GroupContainer& operator=(const GroupContainer&) = delete;

    // The seat views of the scene (any may be null).
    void SetViews(Manager* liftView, Manager* tradeView, const std::vector<Manager*>& mineViews);
    // Binds every seat to its line.
    void Init();
    // The shaft seats in index order, then the lift's and the warehouse's (missing ones left out).
    std::vector<IManagerSeat*> AllManagers() const;
    // The seat of the line; null for a shaft beyond the seats. Throws for an unknown group.
    IManagerSeat* GetManager(const LineKey& line) const;

    IManagerSeat* Lift() const { return lift; }
    IManagerSeat* Trade() const { return trade; }
    const std::vector<IManagerSeat*>& Mines() const { return mine; }

private:
    std::vector<std::unique_ptr<ManagerSeat>> m_Seats;
};
