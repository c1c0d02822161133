#pragma once
// The manager seats of the active location's lines: the lift's, the warehouse's and one per
// shaft (index = shaft id).
#include <vector>

#include "production/LocationKeys.h"
#include "production/Managers/IManagerSeat.h"

class GroupContainer {
public:
    IManagerSeat* lift = nullptr;
    IManagerSeat* trade = nullptr;
    std::vector<IManagerSeat*> mine;

    // Binds every seat to its line.
    void Init();
    // The shaft seats in index order, then the lift's and the warehouse's (missing ones left out).
    std::vector<IManagerSeat*> AllManagers() const;
    // The seat of the line; null for a shaft beyond the seats. Throws for an unknown group.
    IManagerSeat* GetManager(const LineKey& line) const;

    IManagerSeat* Lift() const { return lift; }
    IManagerSeat* Trade() const { return trade; }
    const std::vector<IManagerSeat*>& Mines() const { return mine; }
};
