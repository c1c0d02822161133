#pragma once
// The outcome of one attempt: the decoded reply (none when nothing decoded), the number of
// the attempt counted from 0, and whether the transfer itself succeeded.
#include <optional>
#include <utility>

namespace Common::RodovWebRequestSystem {

template <typename T>
class RodovResponse {
public:
    RodovResponse() = default;
    RodovResponse(std::optional<T> obj, int tries, bool success) : m_Dto(std::move(obj)), m_Tries(tries), m_Success(success) {}

    const std::optional<T>& Dto() const { return m_Dto; }
    int Tries() const { return m_Tries; }
    bool Success() const { return m_Success; }

private:
    std::optional<T> m_Dto;
    int m_Tries = 0;
    bool m_Success = false;
};

}  // namespace Common::RodovWebRequestSystem
