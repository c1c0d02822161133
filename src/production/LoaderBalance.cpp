/*
 * Turns a downloaded text into level tables for the lift, the warehouse and the shafts, and
 * provides the shared loader that holds them. The text is cut into lines and cells, rows are
 * gathered while the element name stays the same, and each finished group goes to the table that
 * ParseElement picks. Parsing is all or nothing: the tables are cleared at the start and again on
 * an error.
 */
#include "production/LoaderBalance.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Hollin/Beans.h"
#include "data/ParseValue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace {
// Keeps empty parts: "a,,b" gives three and an empty text gives one. The views point into `text`,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + separator.size();
    }
    return parts;
}
}  // namespace

void LoaderBalance::Awake() {
    if (!Hollin::Beans::Offers<LoaderBalance>()) m_Entry = Hollin::Beans::EnterObject(this);
}

LoaderBalance* LoaderBalance::Instance() {
    if (auto* entered = Hollin::Beans::Find<LoaderBalance>()) return entered;
    // Its Awake enters it.
    return engine::GameObject::Create("LoaderBalance")->AddComponent<LoaderBalance>();
}

std::optional<LineKey> LoaderBalance::ParseElement(std::string_view element) {
    if (element.find("Lift") != std::string_view::npos) return LineKey::Lift();
    if (element.find("Warehouse") != std::string_view::npos) return LineKey::Trade();
    std::string rest(element);
    // What is left after removing the word is the 1-based number: "Shaft3" leaves "3" and gives
    // Mine(2).
    for (auto at = rest.find("Shaft"); at != std::string::npos; at = rest.find("Shaft")) rest.erase(at, 5);
    int number = CSVParser::ParseValue::Int(std::string_view(rest), 0);
    if (number < 1) return std::nullopt;
    return LineKey::Mine(number - 1);
}

void LoaderBalance::ClearLoaderBalance() {
    LiftInfo.clear();
    TradeInfo.clear();
    MainesInfo.clear();
}

bool LoaderBalance::ParseBalanceText(std::string_view text) {
    ClearLoaderBalance();
    try {
        if (text.size() > m_MaxTextLength) throw std::runtime_error("the table is too long");
        std::string clean;
        for (char c : text)
            if (c != '"') clean += c;
        std::vector<std::string_view> lines;
        for (auto line : Split(clean, "\r\n"))
            if (!line.empty()) lines.push_back(line);
        std::string element;
        std::vector<ProdInfo> group;
        int shafts = 0;
        // Closes the current group. A second Lift or Warehouse group replaces the first, while
        // shafts are appended and keyed by order of appearance, from Mine 0.
        auto store = [&] {
            if (element.empty()) return;
            auto key = ParseElement(element);
            if (!key) throw std::runtime_error("unknown element " + element);
            if (key->group == ProductionGroup::Lift) LiftInfo = group;
            else if (key->group == ProductionGroup::Trade) TradeInfo = group;
            else MainesInfo.emplace_back(group, LineKey::Mine(shafts++));
        };
        for (std::size_t i = 1; i < lines.size(); ++i) {
            auto cells = Split(lines[i], ",");
            if (cells.size() < 7) throw std::runtime_error("line " + std::to_string(i + 1) + " has fewer than 7 values");
            auto real = [&](std::size_t column) {
                // NaN as the fallback fails the check below, so an unreadable cell is refused
                // instead of passing as 0.
                double value = CSVParser::ParseValue::Double(cells[column], std::numeric_limits<double>::quiet_NaN());
                if (!std::isfinite(value) || value < 0)
                    throw std::runtime_error("line " + std::to_string(i + 1) + " column " + std::to_string(column + 1) + " is not a number");
                return value;
            };
            // Not in column order: walking speed, index 6, goes right after cost.
            ProdInfo row(CSVParser::ParseValue::Int(cells[1], 0), real(2), real(6), real(3), real(4), real(5), 0);
            // With rows Lift, Lift, Shaft1, the third row stores the two Lift rows. On the first
            // row `element` is still empty, so store does nothing.
            if (std::string(cells[0]) != element) {
                store();
                element = std::string(cells[0]);
                group.clear();
                engine::Debug::Log(element + " parsed");
            }
            group.push_back(row);
        }
        // No row follows the last group to trigger its storing.
        store();
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("error in check target version e = ") + e.what());
        ClearLoaderBalance();
        return false;
    }
}
