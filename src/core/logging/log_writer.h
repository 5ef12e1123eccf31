#pragma once

#include <string>
#include <string_view>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// The kept log, which goes along with a bug report. Write, Read and Save may be called from any thread.
class ILogWriter : public virtual Object {
public:
    virtual void Write(std::string_view message) = 0;
    /// The whole text, earlier runs included.
    virtual std::string Read() = 0;
    virtual void Save() = 0;
    virtual void SetAutosave(bool isEnabled) = 0;
};

} // namespace TansyBrook
