#pragma once
// The envelope of every game-server reply: {"status", "error", "data"}.
#include <string>

#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

template <typename T>
struct WebRequest {
    std::string status;
    std::string error;
    T data{};

    const std::string& Status() const { return status; }
    const std::string& Error() const { return error; }
    bool HasError() const { return !error.empty(); }
    const T& Info() const { return data; }

    WIRE_RECORD(WebRequest, "the reply", status, error, data)
};

}  // namespace Meta::SupportMail
