#pragma once
// Event reporting building blocks: a reporter that hands every call to several others, and one
// that only writes what it was given to the debug log.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Statistics {

using ReportParameters = std::map<std::string, nlohmann::json>;

class IReporter {
public:
    virtual ~IReporter() = default;
    virtual void LogEvent(const std::string& eventName, const ReportParameters* parameters) = 0;
    virtual void SetUserProps(const ReportParameters* props) = 0;
};

class AggregateReporter final : public IReporter {
public:
    // A null reporter is refused with a debug line.
    void AddReporter(std::shared_ptr<IReporter> reporter);
    void LogEvent(const std::string& eventName, const ReportParameters* parameters) override;
    void SetUserProps(const ReportParameters* props) override;
    std::size_t Count() const { return m_Reporters.size(); }

private:
    std::vector<std::shared_ptr<IReporter>> m_Reporters;
};

class ReporterStub final : public IReporter {
public:
    explicit ReporterStub(bool isSilent) : m_IsSilent(isSilent) {}
    void LogEvent(const std::string& eventName, const ReportParameters* parameters) override;
    void SetUserProps(const ReportParameters* props) override;

private:
    bool m_IsSilent;
};

// The install's media source as attribution reported it.
class MediaSourceInfo {
public:
    bool HasMediaSource() const { return !MediaSource.empty(); }
    // False for an empty value or the one already kept.
    bool UpdateMediaSource(const std::string& source);
    void Reset(const std::string& source) { MediaSource = source; }

    std::string MediaSource;
};

}  // namespace Statistics
