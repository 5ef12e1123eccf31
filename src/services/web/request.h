#pragma once

#include <string>

#include "runtime/objects/object.h"
#include "runtime/text/encoding.h"

namespace TansyBrook {

/// What to ask of a server.
class IRequest : public virtual Object {
public:
    /// Follows the manager's base URL directly: one of the two carries the slash.
    virtual std::string GetEndPoint() const = 0;
    virtual FormFields GetFields() const = 0;

    /// In seconds; with 0 or less the HTTP client's default holds.
    int Timeout = 0;
};

/// A request that needs no class of its own.
class BasicRequest final : public IRequest {
public:
    explicit BasicRequest(std::string endPoint, FormFields fields = {}, int timeout = 0)
        : _endPoint(std::move(endPoint)), _fields(std::move(fields)) {
        Timeout = timeout;
    }

    std::string GetEndPoint() const override { return _endPoint; }
    FormFields GetFields() const override { return _fields; }

private:
    std::string _endPoint;
    FormFields _fields;
};

} // namespace TansyBrook
