#pragma once
// Big numbers in save records: written as their decimal digits, so any size survives the
// round trip. A balance that older files do not hold is a null pointer, written as null.
#include <memory>

#include <nlohmann/json.hpp>

#include "core/BigIntegerWrapper.h"

namespace data_detail {
// Reads decimal digits (an optional "-" in front) or a JSON integer; anything else, or more
// digits than a big number accepts from outside, throws, so the record counts as unreadable.
Utility::Datas::BigIntegerWrapper ReadBigInteger(const nlohmann::json& j);
}  // namespace data_detail

template <>
struct nlohmann::adl_serializer<Utility::Datas::BigIntegerWrapper> {
    static void to_json(nlohmann::json& j, const Utility::Datas::BigIntegerWrapper& value) { j = value.ToString(); }
    static void from_json(const nlohmann::json& j, Utility::Datas::BigIntegerWrapper& value) {
        value = data_detail::ReadBigInteger(j);
    }
};

template <>
struct nlohmann::adl_serializer<std::shared_ptr<Utility::Datas::BigIntegerWrapper>> {
    static void to_json(nlohmann::json& j, const std::shared_ptr<Utility::Datas::BigIntegerWrapper>& value) {
        if (value) j = value->ToString();
        else j = nullptr;
    }
    static void from_json(const nlohmann::json& j, std::shared_ptr<Utility::Datas::BigIntegerWrapper>& value) {
        if (j.is_null()) value.reset();
        else value = std::make_shared<Utility::Datas::BigIntegerWrapper>(data_detail::ReadBigInteger(j));
    }
};
