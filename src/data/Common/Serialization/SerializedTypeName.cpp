/*
 * Turns each "::" of a C++ type name into one "." and copies the rest: "A::B<C::D>" becomes
 * "A.B<C.D>", and a lone ":" stays.
 */
#include "data/Common/Serialization/SerializedTypeName.h"

namespace Common::Serialization {

std::string DottedTypeName(const std::string& fullName) {
    std::string out;
    out.reserve(fullName.size());
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        if (fullName[i] == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += fullName[i];
        }
    }
    return out;
}

}  // namespace Common::Serialization
