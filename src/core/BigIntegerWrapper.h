#pragma once
// The number type of every amount in the game: balances, prices, cargo, income, rewards.
// An exact signed integer plus the number of decimals of a real factor that multiplication
// keeps. Arithmetic runs every frame for every line, so the operators work on the GMP
// integers directly and never go through text.
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/IReadOnlyBigIntegerWrapper.h"

namespace Utility::Datas {

static_assert(sizeof(long) == sizeof(std::int64_t) && sizeof(mp_limb_t) == sizeof(unsigned long),
              "the scalar operand paths assume 64-bit long and limbs");

class BigIntegerWrapper;

// Plain integers that mix with big numbers in the operators (bool excluded).
template <typename T>
concept BigIntegerScalar = std::integral<T> && !std::same_as<T, bool> && sizeof(T) <= sizeof(long);

template <typename T>
concept BigIntegerOperand = std::same_as<T, BigIntegerWrapper> || std::same_as<T, mpz_class> || BigIntegerScalar<T>;

// Operator pairs: at least one side is a wrapper, the other a wrapper, a GMP integer or an int.
template <typename A, typename B>
concept BigIntegerOperands = BigIntegerOperand<A> && BigIntegerOperand<B> &&
                             (std::same_as<A, BigIntegerWrapper> || std::same_as<B, BigIntegerWrapper>);

// Division of a wrapper by a zero wrapper ("Dividend is equal zero"), or any other division
// or remainder by zero.
class DivideByZeroError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

namespace detail {
// A read-only GMP view of any operand; a plain integer is wrapped without allocating.
class MpzArg {
public:
    MpzArg(const BigIntegerWrapper& w);
    MpzArg(const mpz_class& z) : m_Ptr(z.get_mpz_t()) {}
    template <BigIntegerScalar I>
    MpzArg(I v) {
        int sign = 0;
        if constexpr (std::is_signed_v<I>) {
            m_Limb = v < 0 ? 0UL - static_cast<unsigned long>(static_cast<long>(v)) : static_cast<unsigned long>(v);
            sign = v < 0 ? -1 : (v > 0 ? 1 : 0);
        } else {
            m_Limb = static_cast<unsigned long>(v);
            sign = v > 0 ? 1 : 0;
        }
        m_Ptr = mpz_roinit_n(m_Local, &m_Limb, sign);
    }
    MpzArg(const MpzArg&) = delete;
    MpzArg& operator=(const MpzArg&) = delete;
    mpz_srcptr Get() const { return m_Ptr; }

private:
    mp_limb_t m_Limb = 0;
    __mpz_struct m_Local[1];
    mpz_srcptr m_Ptr;
};
}  // namespace detail

class BigIntegerWrapper final : public IReadOnlyBigIntegerWrapper {
public:
    static constexpr int m_DoubleAccuracyDefault = 3;
    // Decimals a real factor can keep: a double carries no more.
    static constexpr int m_MaxDoubleAccuracy = 15;
    static constexpr int m_Step = 1000;
    static constexpr int m_BottomBound = -1000;
    static constexpr int m_CountSymbols = 26;
    static constexpr int m_DeltaAsciiSymbols = 97;
    // Texts longer than this many digits are refused by Parse: saves and tables are untrusted.
    static constexpr long m_MaxParsedDigits = 20000;

    BigIntegerWrapper() = default;
    // The real written with 15 significant digits, then parsed: 2.9999999999999996 gives 3,
    // 123.7 gives 123, 1.5e20 is exact. A non-finite real gives 0.
    explicit BigIntegerWrapper(double value);
    explicit BigIntegerWrapper(const mpz_class& value) : m_Value(value) {}
    explicit BigIntegerWrapper(mpz_class&& value) : m_Value(std::move(value)) {}
    template <BigIntegerScalar I>
    explicit BigIntegerWrapper(I value) {
        if constexpr (std::is_signed_v<I>) mpz_set_si(m_Value.get_mpz_t(), static_cast<long>(value));
        else mpz_set_ui(m_Value.get_mpz_t(), static_cast<unsigned long>(value));
    }
    // A copy of the value only; the accuracy starts at the default.
    explicit BigIntegerWrapper(const IReadOnlyBigIntegerWrapper& other) : m_Value(other.Value()) {}

    // Copies are the same number with the same accuracy; Copy() starts a fresh one.
    BigIntegerWrapper(const BigIntegerWrapper&) = default;
    BigIntegerWrapper(BigIntegerWrapper&&) noexcept = default;
    BigIntegerWrapper& operator=(const BigIntegerWrapper&) = default;
    BigIntegerWrapper& operator=(BigIntegerWrapper&&) noexcept = default;
    ~BigIntegerWrapper() override = default;

    const mpz_class& Value() const override { return m_Value; }
    void SetValue(const mpz_class& value) { m_Value = value; }
    void SetValue(mpz_class&& value) { m_Value = std::move(value); }
    int DoubleAccuracy() const { return m_DoubleAccuracy; }
    // Clamped to 0..15, the decimals a double can hold.
    void SetAccuracy(int accuracy);

    // Adds, in place, what the real-number constructor makes of the value; a non-finite
    // real is logged and changes nothing.
    void AddValue(double value);
    BigIntegerWrapper Copy() const { return BigIntegerWrapper(m_Value); }

    template <BigIntegerOperand T>
    int CompareTo(const T& other) const {
        detail::MpzArg o(other);
        int c = mpz_cmp(m_Value.get_mpz_t(), o.Get());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    int Sign() const { return mpz_sgn(m_Value.get_mpz_t()); }
    bool IsZero() const { return Sign() == 0; }

    std::string ToString() const override { return m_Value.get_str(); }
    std::string ToShortValue() const override;

    // Plain digits, "1.5e3" and "1.5E+20" are exact; "1.2345e2" multiplies 10^2 by 1.2345
    // keeping three decimals (123); "12.7" gives 12; anything else gives 0.
    static BigIntegerWrapper Parse(std::string_view text);
    // The ratio as a real, the fraction kept to the dividend's accuracy: 7/2 = 3.5,
    // 1/10000 = 0.0001, 1/100000 = 0.
    static double Divide(const BigIntegerWrapper& dividend, const BigIntegerWrapper& divisor);
    // `second` when it is smaller, else `first`.
    static const BigIntegerWrapper& Min(const BigIntegerWrapper& first, const BigIntegerWrapper& second) {
        return second < first ? second : first;
    }

    // In-place forms for the per-frame paths: no new number is made.
    template <BigIntegerOperand T>
    BigIntegerWrapper& operator+=(const T& other) {
        return ApplyInPlace<mpz_add>(other);
    }
    template <BigIntegerOperand T>
    BigIntegerWrapper& operator-=(const T& other) {
        return ApplyInPlace<mpz_sub>(other);
    }

    // Arithmetic; every result is a new number with the default accuracy.
    template <typename A, typename B>
        requires BigIntegerOperands<A, B>
    friend BigIntegerWrapper operator+(const A& a, const B& b) { return Apply<mpz_add>(a, b); }
    template <typename A, typename B>
        requires BigIntegerOperands<A, B>
    friend BigIntegerWrapper operator-(const A& a, const B& b) { return Apply<mpz_sub>(a, b); }
    template <typename A, typename B>
        requires BigIntegerOperands<A, B>
    friend BigIntegerWrapper operator*(const A& a, const B& b) { return Apply<mpz_mul>(a, b); }
    // Truncated toward zero. Wrapper by wrapper: 0 divided by anything is 0, and a zero
    // divisor otherwise throws "Dividend is equal zero"; the other pairs throw on a zero divisor.
    template <typename A, typename B>
        requires BigIntegerOperands<A, B>
    friend BigIntegerWrapper operator/(const A& a, const B& b) {
        detail::MpzArg x(a), y(b);
        BigIntegerWrapper r;
        if constexpr (std::same_as<A, BigIntegerWrapper> && std::same_as<B, BigIntegerWrapper>) {
            if (mpz_sgn(x.Get()) == 0) return r;
            if (mpz_sgn(y.Get()) == 0) ThrowDividendZero();
        } else if (mpz_sgn(y.Get()) == 0) {
            ThrowDivideByZero();
        }
        mpz_tdiv_q(r.Raw(), x.Get(), y.Get());
        return r;
    }
    // The remainder has the dividend's sign.
    template <typename A, typename B>
        requires BigIntegerOperands<A, B>
    friend BigIntegerWrapper operator%(const A& a, const B& b) {
        detail::MpzArg x(a), y(b);
        if (mpz_sgn(y.Get()) == 0) ThrowDivideByZero();
        BigIntegerWrapper r;
        mpz_tdiv_r(r.Raw(), x.Get(), y.Get());
        return r;
    }
    // By a real: the factor's fraction is rounded to DoubleAccuracy decimals (halves to
    // even) before scaling: 1000 * 1.5 = 1500, 7 * 0.5 = 3, 100 * 1.2345 = 123. A NaN or
    // infinite factor is logged and gives the value unchanged.
    template <std::floating_point F>
    friend BigIntegerWrapper operator*(const BigIntegerWrapper& a, F x) {
        return a.MultiplyByReal(static_cast<double>(x));
    }
    template <std::floating_point F>
    friend BigIntegerWrapper operator*(F x, const BigIntegerWrapper& a) {
        return a.MultiplyByReal(static_cast<double>(x));
    }

    template <typename A, typename B>
        requires BigIntegerOperands<A, B>
    friend bool operator==(const A& a, const B& b) {
        detail::MpzArg x(a), y(b);
        return mpz_cmp(x.Get(), y.Get()) == 0;
    }
    template <typename A, typename B>
        requires BigIntegerOperands<A, B>
    friend std::strong_ordering operator<=>(const A& a, const B& b) {
        detail::MpzArg x(a), y(b);
        int c = mpz_cmp(x.Get(), y.Get());
        return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

    // The integer itself, for code that works with GMP directly.
    mpz_ptr Raw() { return m_Value.get_mpz_t(); }
    mpz_srcptr Raw() const { return m_Value.get_mpz_t(); }

private:
    // A GMP operation of the form r = x (op) y; as a template argument it is called directly.
    using MpzBinary = void (*)(mpz_ptr, mpz_srcptr, mpz_srcptr);

    template <MpzBinary Op, typename A, typename B>
    static BigIntegerWrapper Apply(const A& a, const B& b) {
        detail::MpzArg x(a), y(b);
        BigIntegerWrapper r;
        Op(r.Raw(), x.Get(), y.Get());
        return r;
    }
    template <MpzBinary Op, typename T>
    BigIntegerWrapper& ApplyInPlace(const T& other) {
        detail::MpzArg o(other);
        Op(Raw(), Raw(), o.Get());
        return *this;
    }

    BigIntegerWrapper MultiplyByReal(double x) const;
    [[noreturn]] static void ThrowDividendZero();
    [[noreturn]] static void ThrowDivideByZero();

    int m_DoubleAccuracy = m_DoubleAccuracyDefault;
    mpz_class m_Value;
};

std::ostream& operator<<(std::ostream& out, const BigIntegerWrapper& value);

inline detail::MpzArg::MpzArg(const BigIntegerWrapper& w) : m_Ptr(w.Raw()) {}

}  // namespace Utility::Datas
