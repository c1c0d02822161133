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

    friend void to_json(nlohmann::ordered_json& j, const Item& v) { j = {{"collection", v.collection}, {"item_id", v.item_id}, {"amount", v.amount}}; }
    friend void from_json(const nlohmann::json& j, Item& v) {
        Server::Wire::RequireObject(j, "Item");
        Server::Wire::Read(j, "collection", v.collection);
        Server::Wire::Read(j, "item_id", v.item_id);
        Server::Wire::Read(j, "amount", v.amount);
    }
};

}  // namespace Meta::SupportMail
