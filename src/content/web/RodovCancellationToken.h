#pragma once
// Cancelled once, for good; one token may be shared by any number of requests.
namespace Common::RodovWebRequestSystem {

class RodovCancellationToken {
public:
    void Cancel() { m_IsCancelled = true; }
    bool IsCancelled() const { return m_IsCancelled; }

private:
    bool m_IsCancelled = false;
};

}  // namespace Common::RodovWebRequestSystem
