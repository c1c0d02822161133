#pragma once
// An item a support letter grants: its collection key (with the island's number after '_'),
// its id counted from 1 and the amount (both as sent: they are checked to fit where read).
#include <string>

#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

struct Item {
    std::string collection;
    Server::Wire::Raw item_id = 0;
    Server::Wire::Raw amount = 0;

    WIRE_RECORD(Item, "Item", collection, item_id, amount)
};

}  // namespace Meta::SupportMail
