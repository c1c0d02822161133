/*
 * Reads and writes a node as a JSON object with its kind stored as a number; absent keys give
 * None, 0 and 0.
 */
#include "world/Rewards/RewardNode.h"

void to_json(nlohmann::json& j, const RewardNode& node) {
    j = {{"type", static_cast<std::int32_t>(node.type)}, {"id", node.id}, {"count", node.count}};
}

void from_json(const nlohmann::json& j, RewardNode& node) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a reward node must be an object", &j);
    node = RewardNode();
    // The cast accepts numbers outside the enumeration, so an unknown kind is kept here and not
    // refused.
    if (auto it = j.find("type"); it != j.end()) node.type = static_cast<RewardType>(it->get<std::int32_t>());
    if (auto it = j.find("id"); it != j.end()) it->get_to(node.id);
    if (auto it = j.find("count"); it != j.end()) it->get_to(node.count);
}
