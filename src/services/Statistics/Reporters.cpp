/*
 * Passes events and user properties on to several reporters in the order they were added, or
 * writes them to the debug log, and keeps the install's media source. Parameters travel as a
 * pointer that may be null; the aggregate forwards it untouched, so a reporter has to check it
 * before use.
 */
#include "services/Statistics/Reporters.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Statistics {

namespace {
// Text goes in bare because dump() would put it in quotes: level = 3 and mode = "easy" give "
// (level, 3) (mode, easy)", in key order since the map is sorted.
std::string Pairs(const ReportParameters& values) {
    std::string out;
    for (const auto& [key, value] : values) out += fmt::format(" ({0}, {1})", key, value.is_string() ? value.get<std::string>() : value.dump());
    return out;
}
}  // namespace

void AggregateReporter::AddReporter(std::shared_ptr<IReporter> reporter) {
    if (!reporter) {
        engine::Debug::Log("AggregateReporter >>> reporter is null");
        return;
    }
    m_Reporters.push_back(std::move(reporter));
}

void AggregateReporter::LogEvent(const std::string& eventName, const ReportParameters* parameters) {
    for (auto& reporter : m_Reporters) reporter->LogEvent(eventName, parameters);
}

void AggregateReporter::SetUserProps(const ReportParameters* props) {
    for (auto& reporter : m_Reporters) reporter->SetUserProps(props);
}

void ReporterStub::LogEvent(const std::string& eventName, const ReportParameters* parameters) {
    if (m_IsSilent) return;
    std::string line = "LogEvent: " + eventName;
    if (parameters && !parameters->empty()) line += " parameters:" + Pairs(*parameters);
    engine::Debug::Log(line);
}

void ReporterStub::SetUserProps(const ReportParameters* props) {
    if (m_IsSilent || !props || props->empty()) return;
    engine::Debug::Log("SetUserProps:" + Pairs(*props));
}

bool MediaSourceInfo::UpdateMediaSource(const std::string& source) {
    if (source.empty() || source == MediaSource) return false;
    MediaSource = source;
    return true;
}

}  // namespace Statistics
