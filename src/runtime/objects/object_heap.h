#pragma once

#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace Engine {

/// Knows every Object of one game, and deletes the abandoned ones when asked.
class ObjectHeap {
public:
    void Add(Object& object);
    void Remove(Object& object);
    void Abandon(Object& object);
    /// Deletes the objects that have no owner, and those that this leaves without one.
    void Collect();

    size_t LiveCount() const { return _liveCount; }
    std::vector<std::string> LiveClassNames() const;

    Detail::Construction* OpenConstruction = nullptr;

private:
    Object* _first = nullptr;
    size_t _liveCount = 0;
    std::vector<Object*> _abandoned;
};

} // namespace Engine
