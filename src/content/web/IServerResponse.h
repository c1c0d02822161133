#pragma once
#include <string>

namespace VexPlugins::Web::Json {

// An answer class that is handled as a server answer.
class IServerResponse {
public:
    virtual ~IServerResponse() = default;
    virtual std::string Error() const = 0;
    virtual bool ValidateStatus() = 0;
};

}  // namespace VexPlugins::Web::Json
