/*
 * Turns a JSON integer or digit string into a big number, checking text before GMP parses it.
 */
#include "data/BigIntegerWrapperJson.h"

#include <string>

namespace data_detail {

Utility::Datas::BigIntegerWrapper ReadBigInteger(const nlohmann::json& j) {
    using Utility::Datas::BigIntegerWrapper;
    if (j.is_number_integer()) {
        // Unsigned values go first, since those above the signed 64-bit maximum would not fit the
        // read below.
        if (j.is_number_unsigned()) return BigIntegerWrapper(j.get<std::uint64_t>());
        return BigIntegerWrapper(j.get<std::int64_t>());
    }
    if (!j.is_string()) throw nlohmann::json::type_error::create(302, "a big number must be a digit string, not " + std::string(j.type_name()), &j);
    const auto& text = j.get_ref<const std::string&>();
    std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Empty text and a lone "-" fail here, as nothing follows `start`; the sign does not count
    // towards the limit.
    bool digits = text.size() > start && static_cast<long>(text.size() - start) <= BigIntegerWrapper::m_MaxParsedDigits;
    for (std::size_t i = start; digits && i < text.size(); ++i) digits = text[i] >= '0' && text[i] <= '9';
    if (!digits) throw nlohmann::json::other_error::create(501, "not a big number: \"" + text.substr(0, 40) + "\"", &j);
    mpz_class value;
    // GMP would skip white space inside the text; the digit check has already refused it.
    value.set_str(text, 10);
    return BigIntegerWrapper(std::move(value));
}

}  // namespace data_detail
