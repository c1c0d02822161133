#pragma once
// What currency controllers hand out in their events: the amount can be read, never changed.
#include <gmpxx.h>

#include <string>

namespace Utility::Datas {

class IReadOnlyBigIntegerWrapper {
public:
    virtual ~IReadOnlyBigIntegerWrapper() = default;
    virtual const mpz_class& Value() const = 0;
    // Decimal digits, "-" in front of a negative value.
    virtual std::string ToString() const = 0;
    // The on-screen notation: "999", "1,05k", "12,34M", "1aa".
    virtual std::string ToShortValue() const = 0;

protected:
    IReadOnlyBigIntegerWrapper() = default;
    IReadOnlyBigIntegerWrapper(const IReadOnlyBigIntegerWrapper&) = default;
    IReadOnlyBigIntegerWrapper& operator=(const IReadOnlyBigIntegerWrapper&) = default;
};

}  // namespace Utility::Datas
