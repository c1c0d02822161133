#pragma once
// Turns data rows into records through the table's mapping lines: each record field is read
// from the column of the mapping entry named like it, nested records from the nested entries.
// A record lists its fields once, next to its declaration:
//
//   struct BoostRow {
//       int m_Id = 0;
//       Price m_Price;  // a nested record
//       static constexpr auto CSVFields() { return std::tuple{CSVParser::Field("m_Id", &BoostRow::m_Id),
//                                                             CSVParser::Field("m_Price", &BoostRow::m_Price)}; }
//   };
//
// A field type with a static `T CSVParsingMethod(std::string_view cell)` is read by it.
#include <array>
#include <concepts>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/CSVException.h"
#include "data/ParseValue.h"
#include "data/TableRow.h"

namespace CSVParser {

template <typename Owner, typename F>
struct CSVField {
    std::string_view name;
    F Owner::*member;
};

template <typename Owner, typename F>
constexpr CSVField<Owner, F> Field(std::string_view name, F Owner::*member) {
    return {name, member};
}

template <typename T>
concept CSVRecord = requires { T::CSVFields(); };

template <typename F>
concept HasCSVParsingMethod = requires(std::string_view cell) {
    { F::CSVParsingMethod(cell) } -> std::convertible_to<F>;
};

namespace Internal {

class SmartFormatter {
public:
    // One record per row, in order. The columns are found once, on the first row.
    template <CSVRecord T>
    static std::vector<T> FromCSVParser(std::span<const TableRow> rows) {
        std::vector<T> out;
        out.reserve(rows.size());
        std::vector<int> columns;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Cursor cursor{i == 0 ? &columns : nullptr, &columns};
            T record{};
            Fill(record, rows[i], cursor);
            out.push_back(std::move(record));
        }
        return out;
    }
    template <CSVRecord T>
    static T FromCSVRow(const TableRow& row) {
        std::vector<int> columns;
        Cursor cursor{&columns, &columns};
        T record{};
        Fill(record, row, cursor);
        return record;
    }

private:
    static constexpr std::size_t kMaxDepth = 16;
    struct Cursor {
        std::vector<int>* found;           // where the first row records its columns
        const std::vector<int>* columns;   // what later rows read them from
        std::size_t next = 0;
        std::array<std::string_view, kMaxDepth> path{};  // outermost first
        std::size_t depth = 0;
    };

    template <typename T>
    static void Fill(T& record, const TableRow& row, Cursor& cursor) {
        std::apply([&](const auto&... field) { (ReadField(record, field, row, cursor), ...); }, T::CSVFields());
    }

    template <typename T, typename F>
    static void ReadField(T& record, const CSVField<T, F>& field, const TableRow& row, Cursor& cursor) {
        if (cursor.depth == kMaxDepth) throw CSVException("Records nest too deeply to map");
        cursor.path[cursor.depth++] = field.name;
        if constexpr (SupportedTypes::IsTypeSupported<F>() || HasCSVParsingMethod<F>) {
            int column;
            if (cursor.found) {
                // The mapping lookup takes the path innermost name first.
                std::array<std::string_view, kMaxDepth> innermostFirst{};
                for (std::size_t i = 0; i < cursor.depth; ++i) innermostFirst[i] = cursor.path[cursor.depth - 1 - i];
                column = row.GetColumnIndexByMapping(std::span<const std::string_view>(innermostFirst.data(), cursor.depth));
                cursor.found->push_back(column);
            } else {
                column = (*cursor.columns)[cursor.next++];
            }
            const Cell cell = row[column];
            if constexpr (HasCSVParsingMethod<F>) record.*field.member = F::CSVParsingMethod(cell.value_or(std::string_view{}));
            else record.*field.member = ParseValue::Auto<F>(cell);
        } else {
            static_assert(CSVRecord<F>, "a mapped field is a readable value, has a parsing method, or is a record with CSVFields");
            Fill(record.*field.member, row, cursor);
        }
        --cursor.depth;
    }
};

}  // namespace Internal
using Internal::SmartFormatter;

}  // namespace CSVParser
