/*
 * Reads the envelope into three optionals and writes it back through the from_json and to_json
 * friends, which nlohmann::json finds by argument-dependent lookup. ValidateStatus judges the
 * number that GetStatus parses, so a subclass overriding GetStatus also changes validation.
 */
#pragma once
// The standard answer envelope {"status", "error", "data"}. A missing or empty status counts
// as "0", and only the status 0 validates.
#include <charconv>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/web/IServerResponse.h"

namespace VexPlugins::Web::Utils {

template <typename T>
class DefaultServerResponseJson : public Json::IServerResponse {
public:
    DefaultServerResponseJson() : status("0") {}

    // Parses the status as a decimal int; false when it is not one.
    virtual bool GetStatus(int& status_value) {
        // The default is stored, not just assumed, so a later to_json writes "0" instead of null.
        if (!status || status->empty()) status = "0";
        const std::string& text = *status;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), status_value);
        // The whole text must be consumed: "12a" stops at the "a" and fails, and a number too
        // large for int fails through ec.
        return ec == std::errc() && end == text.data() + text.size();
    }
    bool ValidateStatus() override {
        int value = 0;
        return GetStatus(value) && value == 0;
    }
    std::string Error() const override { return error.value_or(""); }
    virtual void CreateDefaultData() { data = T{}; }
    const std::optional<T>& Data() const { return data; }

    friend void from_json(const nlohmann::json& j, DefaultServerResponseJson& r) {
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the answer must be an object", &j);
        // Drops the constructor's "0", so an absent status can be told from a sent one until
        // GetStatus fills it in.
        r.status.reset();
        if (auto it = j.find("status"); it != j.end()) {
            if (it->is_string()) r.status = it->template get<std::string>();
            else if (it->is_number_integer()) r.status = std::to_string(it->template get<long long>());
        }
        if (auto it = j.find("error"); it != j.end() && it->is_string()) r.error = it->template get<std::string>();
        if (auto it = j.find("data"); it != j.end() && !it->is_null()) r.data = it->template get<T>();
    }
    friend void to_json(nlohmann::json& j, const DefaultServerResponseJson& r) {
        j = nlohmann::json::object();
        // Unset fields are written as null, so the three keys are present in every written object.
        j["status"] = r.status ? nlohmann::json(*r.status) : nlohmann::json(nullptr);
        j["error"] = r.error ? nlohmann::json(*r.error) : nlohmann::json(nullptr);
        j["data"] = r.data ? nlohmann::json(*r.data) : nlohmann::json(nullptr);
    }

protected:
    std::optional<std::string> status;
    std::optional<std::string> error;
    std::optional<T> data;
};

}  // namespace VexPlugins::Web::Utils
