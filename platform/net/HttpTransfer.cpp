/*
 * Ends a transfer at most once: Abort only leaves a request for the service to see, while Finish
 * stores the response and calls back.
 */
#include "platform/net/HttpTransfer.h"

#include <utility>

namespace net {

const char* ToString(TransferResult result) {
    switch (result) {
        case TransferResult::InProgress: return "InProgress";
        case TransferResult::Success: return "Success";
        case TransferResult::ConnectionError: return "ConnectionError";
        case TransferResult::ProtocolError: return "ProtocolError";
        case TransferResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

HttpTransfer::HttpTransfer(HttpRequest request, CompleteCallback onComplete)
    : m_Request(std::move(request)), m_OnComplete(std::move(onComplete)) {}

void HttpTransfer::Abort() {
    if (!IsDone()) m_AbortRequested = true;
}

void HttpTransfer::Finish(HttpResponse response) {
    if (IsDone()) return;
    // IsDone reads the result, so a response still marked InProgress would leave the transfer open
    // for a second Finish.
    if (response.result == TransferResult::InProgress) response.result = TransferResult::ConnectionError;
    // Stored before the callback runs, so IsDone is already true inside it.
    m_Response = std::move(response);
    // The callback may drop the last reference to this transfer.
    if (auto callback = std::exchange(m_OnComplete, nullptr)) callback(m_Response);
}

}  // namespace net
