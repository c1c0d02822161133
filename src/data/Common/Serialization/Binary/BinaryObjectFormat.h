#pragma once
// The binary object format: CBOR of {"type": stored class name, "fields": the object's tree},
// the same envelope as the save record files. A reader stops at the object's own end, so
// bytes behind it are ignored.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Common::Serialization::Binary {

// Bytes that are not an object of this format.
class BinaryFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BinaryObject {
    std::string assembly;  // empty unless an older writer stored one
    std::string type;
    nlohmann::json fields;
};

class BinaryObjectFormat {
public:
    static std::string Encode(const nlohmann::json& fields, const std::string& typeName);
    // Throws BinaryFormatError.
    static BinaryObject Decode(const std::string& bytes);
};

}  // namespace Common::Serialization::Binary
