#pragma once

#include "runtime/types/any.h"

namespace Engine {
class Member;
}

namespace TansyBrook {

/// A described method together with the object it was found on. Calling an empty one does nothing.
class BoundCommand {
public:
    BoundCommand() = default;
    BoundCommand(Any owner, const Member& method) : _owner(std::move(owner)), _method(&method) {}

    explicit operator bool() const { return _owner.HasValue(); }
    void operator()(const Any& argument = {}) const;

private:
    Any _owner;
    const Member* _method = nullptr;
};

} // namespace TansyBrook
