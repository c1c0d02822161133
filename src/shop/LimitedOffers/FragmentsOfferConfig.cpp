/*
 * Reads the fragment offers from JSON, all or nothing: the first bad value rejects the whole
 * document. The helpers return false and leave the reason in `why`, each level adding its position
 * in front, while exceptions from the JSON library are caught in FromJsonText. The caller gets
 * either a complete config or null with the reason.
 */
#include "shop/LimitedOffers/FragmentsOfferConfig.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// A product by name or by number.
bool ReadProduct(const json& key, IAppType& out, std::string& why) {
    // In the failing returns the comma operator stores the message first and then yields false.
    if (key.is_string()) {
        auto parsed = ParseIAppType(key.get<std::string>());
        if (!parsed) return why = "\"key\" '" + key.get<std::string>() + "' names no store product", false;
        out = *parsed;
        return true;
    }
    if (key.is_number_integer()) {
        const auto value = key.get<long long>();
        if (value < 0 || value > static_cast<long long>(IAppType::SkinOffer)) return why = "\"key\" " + std::to_string(value) + " is no store product", false;
        out = static_cast<IAppType>(value);
        return true;
    }
    return why = "\"key\" is neither a name nor a number", false;
}

bool ReadInfo(const json& element, const std::string& where, OfferInfo& out, std::string& why) {
    if (!element.is_object()) return why = where + " is not an object", false;
    // An absent or null "key" is allowed and leaves the product at the default OfferInfo gives it;
    // "rewards" is required, though the list may be empty.
    if (auto key = element.find("key"); key != element.end() && !key->is_null())
        if (!ReadProduct(*key, out.m_AppType, why)) return why = where + ": " + why, false;
    auto rewards = element.find("rewards");
    if (rewards == element.end() || !rewards->is_array()) return why = where + ": \"rewards\" missing or not a list", false;
    for (std::size_t i = 0; i < rewards->size(); ++i) {
        // A JSON exception thrown by this conversion is not handled here; it passes through
        // ReadList to the catch in FromJsonText.
        RewardConfig reward = (*rewards)[i].get<RewardConfig>();
        reward.SetOrigin("FragmentsOfferConfig " + where + " reward " + std::to_string(i));
        out.m_Reward.push_back(std::move(reward));
    }
    return true;
}

bool ReadList(const json& document, const char* name, std::vector<OfferInfo>& out, std::string& why) {
    auto list = document.find(name);
    // A missing or null list means no offers of that sort and leaves `out` empty, whereas one bad
    // element fails the whole list.
    if (list == document.end() || list->is_null()) return true;
    if (!list->is_array()) return why = std::string("\"") + name + "\" is not a list", false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        OfferInfo info;
        if (!ReadInfo((*list)[i], std::string(name) + "[" + std::to_string(i) + "]", info, why)) return false;
        out.push_back(std::move(info));
    }
    return true;
}

}  // namespace

std::shared_ptr<FragmentsOfferConfig> FragmentsOfferConfig::FromJsonText(const std::string& text, std::string* error) {
    std::string why;
    // Captures `why` by reference, so it reports whatever was stored last before the call. `error`
    // may be null and is written only on failure, so success leaves the caller's old text in
    // place.
    auto fail = [&]() -> std::shared_ptr<FragmentsOfferConfig> {
        if (error) *error = why;
        return nullptr;
    };
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return why = "not a JSON object", fail();
    auto config = std::make_shared<FragmentsOfferConfig>();
    try {
        if (auto dragon = document.find("DragonOfferInfo"); dragon != document.end() && !dragon->is_null())
            if (!ReadInfo(*dragon, "DragonOfferInfo", config->m_DragonOfferInfo, why)) return fail();
        if (!ReadList(document, "ElementalsOfferInfo", config->m_ElementalsOfferInfo, why) ||
            !ReadList(document, "SmallFragmentsOffer", config->m_SmallFragmentsOffer, why) ||
            !ReadList(document, "BigFragmentsOffer", config->m_BigFragmentsOffer, why))
            return fail();
    } catch (const json::exception& e) {
        why = std::string("a value of the wrong kind: ") + e.what();
        return fail();
    }
    return config;
}
