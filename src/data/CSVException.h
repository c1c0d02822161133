#pragma once
// A malformed table or cell structure: the reader stops and the caller decides what to fall
// back on. Unreadable cell values are not errors; they read as the caller's default.
#include <stdexcept>

namespace CSVParser {

class CSVException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace CSVParser
