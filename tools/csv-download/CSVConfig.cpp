/*
 * Reads the list of tables from JSON text and hands it to the downloader. LoadFile reads the file
 * and passes its text to FromJson, which checks the shape and builds the items through Member;
 * both log a failure and return nothing.
 */
#include "CSVConfig.h"

#include <nlohmann/json.hpp>

#include "CSVDownloader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Common::MdCsvConfig {

namespace {
// A missing or null member reads as empty text. Any other type throws, and FromJson catches it, so
// one numeric "key" rejects the whole list rather than skipping its item.
std::string Member(const nlohmann::json& item, const char* name) {
    auto it = item.find(name);
    if (it == item.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::invalid_argument(std::string("'") + name + "' must be text");
    return it->get<std::string>();
}
}  // namespace

std::optional<CSVConfig> CSVConfig::FromJson(const std::string& text) {
    try {
        auto root = nlohmann::json::parse(text);
        // The order matters: a list or a plain value has no members to look up, so the object
        // check comes first.
        if (!root.is_object() || !root.contains("items") || !root["items"].is_array())
            throw std::invalid_argument("expected an object with an \"items\" list");
        std::vector<CSVDownloadInfo> items;
        for (const auto& item : root["items"]) {
            if (!item.is_object()) throw std::invalid_argument("every item must be an object");
            items.emplace_back(Member(item, "key"), Member(item, "download_url"), Member(item, "storage_path"));
        }
        return CSVConfig(std::move(items));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("CSVConfig >>> unreadable settings: ") + e.what());
        return std::nullopt;
    }
}

std::optional<CSVConfig> CSVConfig::LoadFile(const std::string& path) {
    auto text = engine::ReadWholeFile(path, 1u << 20);
    if (!text) {
        engine::Debug::LogError("CSVConfig >>> cannot read " + path);
        return std::nullopt;
    }
    return FromJson(*text);
}

// The pointer leads into this object's own list and is void once that list changes or the object
// goes.
const CSVDownloadInfo* CSVConfig::GetItem(const std::string& key) const {
    for (const auto& item : m_Items)
        if (item.Key() == key) return &item;
    return nullptr;
}

void CSVConfig::UpdateAll(std::function<void(const CSVDownloadInfo&)> atComplete) const {
    CSVDownloader::UpdateAllAssets(m_Items, std::move(atComplete));
}

}  // namespace Common::MdCsvConfig
