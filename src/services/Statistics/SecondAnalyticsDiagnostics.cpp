/*
 * Turns the page's verbose switch into the SDK's log level, without needing the service.
 */
#include "services/Statistics/SecondAnalyticsDiagnostics.h"

#include "platform/services/AnalyticsSdks.h"

namespace Statistics {

void SecondAnalyticsDiagnostics::SetVerboseLogging(bool verbose) { services::AnalyticsSdks::Get().second.SetLogLevel(verbose ? "verbose" : "assert"); }

}  // namespace Statistics
