#pragma once
// An item a support letter grants: its collection key (with the island's number after '_'),
// its id counted from 1 and the amount.
#include <string>

#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

struct Item {
    std::string collection;
    int item_id = 0;
    int amount = 0;

    WIRE_RECORD(Item, "Item", collection, item_id, amount)
};

}  // namespace Meta::SupportMail
