/*
 * Keeps the settings of the running conversion in a per-thread pointer, so that converters called
 * by nlohmann, which receive no settings argument, can still find them. Text conversion and null
 * removal work on finished trees and do not touch that pointer.
 */
#include "data/Common/Serialization/Json/JsonConvert.h"

#include <vector>

namespace Common::Serialization::Json {

namespace {
const JsonSerializerSettings kDefaults{};
thread_local const JsonSerializerSettings* t_Current = nullptr;
}  // namespace

const JsonSerializerSettings& JsonConvert::Current() { return t_Current ? *t_Current : kDefaults; }

// Keeps the address, not a copy: the settings must outlive the scope, and nested scopes must end
// in reverse order.
JsonConvert::Scope::Scope(const JsonSerializerSettings& settings) : m_Previous(t_Current) { t_Current = &settings; }
JsonConvert::Scope::~Scope() { t_Current = m_Previous; }

std::string JsonConvert::Write(const nlohmann::json& tree, const JsonSerializerSettings& settings) {
    return settings.Layout == Formatting::Indented ? tree.dump(2) : tree.dump();
}

nlohmann::json JsonConvert::Parse(std::string_view text) { return nlohmann::json::parse(text); }

void JsonConvert::RemoveNullMembers(nlohmann::json& tree) {
    // Iterative, so a deeply nested tree cannot exhaust the stack.
    std::vector<nlohmann::json*> pending{&tree};
    while (!pending.empty()) {
        nlohmann::json* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end();) {
                if (it->is_null()) {
                    // Erasing a map member leaves the others in place, so pointers already queued
                    // stay valid.
                    it = node->erase(it);
                } else {
                    pending.push_back(&*it);
                    ++it;
                }
            }
        } else if (node->is_array()) {
            for (auto& item : *node) pending.push_back(&item);
        }
    }
}

}  // namespace Common::Serialization::Json
