/*
 * Turns reply text into a checked container in stages: size, nesting depth, JSON syntax, then the
 * shape of the envelope. Parse does the text checks and hands the tree to FromJson, which can also
 * be called directly with a tree. A failure at any stage gives nullopt, and `error` is written
 * only then and only if it is not null.
 */
#include "content/liveops/LiveOpsResponceJsonContainer.h"

#include "platform/engine/JsonLimits.h"

namespace VexPlugins::LiveOps {

std::optional<LiveOpsResponceJsonContainer> LiveOpsResponceJsonContainer::Parse(std::string_view text, std::string* error) {
    if (text.size() > MaxTextBytes) {
        if (error) *error = "the reply is longer than " + std::to_string(MaxTextBytes) + " bytes";
        return std::nullopt;
    }
    // Depth is measured on the raw text, so a reply that nests too deep is turned away before a
    // tree is built.
    if (engine::JsonNestingDepth(text) > engine::MaxJsonDepth) {
        if (error) *error = "the reply nests deeper than " + std::to_string(engine::MaxJsonDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions turned off, bad syntax comes back as a discarded value, which the next check
    // catches.
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded()) {
        if (error) *error = "the reply is not JSON";
        return std::nullopt;
    }
    return FromJson(tree, error);
}

std::optional<LiveOpsResponceJsonContainer> LiveOpsResponceJsonContainer::FromJson(const nlohmann::json& tree, std::string* error) {
    try {
        LiveOpsResponceJsonContainer reply;
        from_json(tree, static_cast<Web::Utils::DefaultServerResponseJson<nlohmann::json>&>(reply));
        // A reply without data passes; Entry then returns null for each key.
        if (reply.data && !reply.data->is_object()) {
            if (error) *error = "\"data\" is not an object";
            return std::nullopt;
        }
        return reply;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

nlohmann::json LiveOpsResponceJsonContainer::ToJson() const {
    nlohmann::json tree;
    to_json(tree, static_cast<const Web::Utils::DefaultServerResponseJson<nlohmann::json>&>(*this));
    return tree;
}

// The pointer leads into this container's own data, so it must not be used after the container is
// gone or its data replaced.
const nlohmann::json* LiveOpsResponceJsonContainer::Entry(const std::string& key) const {
    if (!HasData()) return nullptr;
    auto it = data->find(key);
    return it == data->end() ? nullptr : &*it;
}

}  // namespace VexPlugins::LiveOps
