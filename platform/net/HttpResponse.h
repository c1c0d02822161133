#pragma once
// How one HTTP transfer ended.
#include <cstddef>
#include <string>

namespace net {

enum class TransferResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

const char* ToString(TransferResult result);

struct HttpResponse {
    TransferResult result = TransferResult::InProgress;
    long status = 0;  // the HTTP status, 0 when none came
    std::string text;
    std::string error;  // empty on success
    // Bytes of body read, also of a transfer that failed (cut off at its size limit, timed out,
    // aborted): what it cost, whatever it gave.
    std::size_t bytesReceived = 0;

    bool IsSuccess() const { return result == TransferResult::Success; }
};

}  // namespace net
