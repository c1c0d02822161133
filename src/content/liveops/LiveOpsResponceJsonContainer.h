#pragma once
// The live-ops reply: the answer envelope with "data" a map from feature key to its value.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/web/DefaultServerResponseJson.h"

namespace VexPlugins::LiveOps {

class LiveOpsResponceJsonContainer final : public Web::Utils::DefaultServerResponseJson<nlohmann::json> {
public:
    // Texts longer than this are not live-ops data (twice what the web manager accepts, as the
    // cache keeps the reply indented).
    static constexpr std::size_t MaxTextBytes = 16u << 20;

    // Nothing (the reason in `error`) for a text that is not such a reply.
    static std::optional<LiveOpsResponceJsonContainer> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<LiveOpsResponceJsonContainer> FromJson(const nlohmann::json& tree, std::string* error = nullptr);
    nlohmann::json ToJson() const;

    // The status as the server sent it ("0" when it sent none).
    std::string StatusText() const { return status && !status->empty() ? *status : "0"; }
    // The entry of `key` in "data"; null when "data" is not an object or has no such entry.
    const nlohmann::json* Entry(const std::string& key) const;
    bool HasData() const { return data && data->is_object(); }
};

}  // namespace VexPlugins::LiveOps
