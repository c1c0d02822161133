/*
 * Offers static helpers that test collections and indices before access and copy single lines out
 * of an Array2D.
 */
#pragma once
#include <cstddef>
#include <vector>

#include "core/Array2D.h"

namespace Viduduvod::Extentions {

class ArrayExtentions {
public:
    template <typename C>
    static bool IsNullOrEmpty(const C* collection) { return !collection || collection->empty(); }
    template <typename C>
    static bool IsNullOrEmpty(const C& collection) { return collection.empty(); }
    template <typename C>
    static bool ValidateIndex(const C& collection, long index) { return index >= 0 && static_cast<std::size_t>(index) < collection.size(); }
    // False with an empty value for a missing or empty collection or a bad index.
    template <typename C, typename T>
    static bool TryGetElement(const C* collection, long index, T& element) {
        // The null test comes first, since the index check dereferences the collection; the signed
        // index lets -1 be refused instead of wrapping to a huge position.
        if (IsNullOrEmpty(collection) || !ValidateIndex(*collection, index)) {
            // The old content of element is overwritten on failure too, so a caller cannot preset
            // a fallback.
            element = T{};
            return false;
        }
        element = (*collection)[static_cast<std::size_t>(index)];
        return true;
    }
    template <typename T>
    static std::vector<T> GetRow(const Array2D<T>& matrix, std::size_t row) {
        std::vector<T> out;
        out.reserve(matrix.Columns());
        // A bad row throws std::out_of_range at its first cell, but with no columns the loop never
        // runs and the result is empty.
        for (std::size_t c = 0; c < matrix.Columns(); ++c) out.push_back(matrix(row, c));
        return out;
    }
    template <typename T>
    static std::vector<T> GetColumn(const Array2D<T>& matrix, std::size_t column) {
        std::vector<T> out;
        out.reserve(matrix.Rows());
        for (std::size_t r = 0; r < matrix.Rows(); ++r) out.push_back(matrix(r, column));
        return out;
    }
};

}  // namespace Viduduvod::Extentions
