/*
 * Keeps all cells in one vector sized at construction, with both call operators bound-checked
 * through Index.
 */
#pragma once
// A rectangular grid, row-major: [row, column].
#include <cstddef>
#include <stdexcept>
#include <vector>

template <typename T>
class Array2D {
public:
    Array2D() = default;
    Array2D(std::size_t rows, std::size_t columns) : m_Rows(rows), m_Columns(columns), m_Cells(rows * columns) {}

    std::size_t Rows() const { return m_Rows; }
    std::size_t Columns() const { return m_Columns; }
    T& operator()(std::size_t row, std::size_t column) { return m_Cells.at(Index(row, column)); }
    const T& operator()(std::size_t row, std::size_t column) const { return m_Cells.at(Index(row, column)); }

private:
    std::size_t Index(std::size_t row, std::size_t column) const {
        // Both parts are checked because a bad column can still give a valid cell: in a 2 by 3
        // grid, (0, 3) would become 3, which is (1, 0).
        if (row >= m_Rows || column >= m_Columns) throw std::out_of_range("Array2D index out of range");
        return row * m_Columns + column;
    }
    std::size_t m_Rows = 0;
    std::size_t m_Columns = 0;
    std::vector<T> m_Cells;
};
