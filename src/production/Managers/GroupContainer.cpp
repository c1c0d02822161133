/*
 * Wraps the scene's seat views in ManagerSeat objects that it owns, and hands out plain pointers
 * to them by line. SetViews must run before Init, which binds just the seats present. A new
 * SetViews destroys the old seats, so pointers handed out earlier dangle.
 */
#include "production/Managers/GroupContainer.h"

#include <stdexcept>
#include <string>

void GroupContainer::SetViews(Manager* liftView, Manager* tradeView, const std::vector<Manager*>& mineViews) {
    m_Seats.clear();
    auto seat = [this](Manager* view) -> IManagerSeat* {
        if (!view) return nullptr;
        // Held by unique_ptr, so a seat's address stays the same while the vector grows.
        m_Seats.push_back(std::make_unique<ManagerSeat>(*view));
        return m_Seats.back().get();
    };
    lift = seat(liftView);
    trade = seat(tradeView);
    mine.clear();
    // A null view keeps its place, or later shafts would get the wrong index.
    for (Manager* view : mineViews) mine.push_back(seat(view));
}

void GroupContainer::Init() {
    if (lift) lift->Init(LineKey::Lift());
    if (trade) trade->Init(LineKey::Trade());
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mine[i]) mine[i]->Init(LineKey::Mine(static_cast<int>(i)));
}

std::vector<IManagerSeat*> GroupContainer::AllManagers() const {
    std::vector<IManagerSeat*> all;
    for (IManagerSeat* seat : mine)
        if (seat) all.push_back(seat);
    if (lift) all.push_back(lift);
    if (trade) all.push_back(trade);
    return all;
}

IManagerSeat* GroupContainer::GetManager(const LineKey& line) const {
    switch (line.group) {
        case ProductionGroup::Mine:
            return line.id >= 0 && static_cast<std::size_t>(line.id) < mine.size() ? mine[static_cast<std::size_t>(line.id)] : nullptr;
        case ProductionGroup::Lift: return lift;
        case ProductionGroup::Trade: return trade;
    }
    throw std::out_of_range("GroupContainer >> no seats of group " + std::to_string(static_cast<int>(line.group)));
}
