#pragma once
// Whole-grid operations on Array2D: transposing, filling from a flat array and flattening.
#include <cstddef>
#include <functional>
#include <vector>

#include "core/Array2D.h"

namespace Localization {

class Matrix {
public:
    // x is the index in the second dimension, y in the first.
    template <typename T, typename TResult>
    using MatrixSelector = std::function<TResult(int x, int y, const T& source)>;

    template <typename T>
    static Array2D<T> TransposeMatrix(const Array2D<T>& matrix) {
        Array2D<T> out(matrix.Columns(), matrix.Rows());
        for (std::size_t i = 0; i < matrix.Rows(); ++i)
            for (std::size_t j = 0; j < matrix.Columns(); ++j) out(j, i) = matrix(i, j);
        return out;
    }
    // Row by row; cells past the end of `array` keep T's default.
    template <typename T>
    static Array2D<T> ToMatrix(const std::vector<T>& array, std::size_t height, std::size_t width) {
        Array2D<T> out(height, width);
        for (std::size_t i = 0; i < height; ++i)
            for (std::size_t j = 0; j < width && i * width + j < array.size(); ++j) out(i, j) = array[i * width + j];
        return out;
    }
    // Row-major.
    template <typename T>
    static std::vector<T> ToArray(const Array2D<T>& matrix) {
        return ToArray<T, T>(matrix, [](int, int, const T& source) { return source; });
    }
    template <typename T, typename TResult>
    static std::vector<TResult> ToArray(const Array2D<T>& matrix, const MatrixSelector<T, TResult>& selector) {
        std::vector<TResult> out;
        out.reserve(matrix.Rows() * matrix.Columns());
        for (std::size_t y = 0; y < matrix.Rows(); ++y)
            for (std::size_t x = 0; x < matrix.Columns(); ++x)
                out.push_back(selector(static_cast<int>(x), static_cast<int>(y), matrix(y, x)));
        return out;
    }
    template <typename T>
    static std::vector<T> ToList(const Array2D<T>& matrix) { return ToArray(matrix); }
    template <typename T, typename TResult>
    static std::vector<TResult> ToList(const Array2D<T>& matrix, const MatrixSelector<T, TResult>& selector) {
        return ToArray(matrix, selector);
    }
};

}  // namespace Localization
