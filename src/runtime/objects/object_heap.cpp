/*
 * Links the game's objects into an intrusive list and queues those that lost their last owner.
 * Abandon only queues; Collect does the deleting, and each destructor comes back through Remove.
 */
#include "runtime/objects/object_heap.h"

namespace Engine {

void ObjectHeap::Add(Object& object) {
    object._next = std::exchange(_first, &object);
    if (object._next)
        object._next->_previous = &object;
    ++_liveCount;
}

void ObjectHeap::Remove(Object& object) {
    (object._previous ? object._previous->_next : _first) = object._next;
    if (object._next)
        object._next->_previous = object._previous;
    --_liveCount;
}

void ObjectHeap::Abandon(Object& object) {
    // The flag keeps an object released twice before a collection from being queued, and so
    // deleted, twice.
    if (!std::exchange(object._awaitsDeletion, true))
        _abandoned.push_back(&object);
}

void ObjectHeap::Collect() {
    while (!_abandoned.empty()) {
        Object* object = _abandoned.back();
        // Popped before the delete, because the destructor may release other objects and push them
        // onto this same vector.
        _abandoned.pop_back();
        // An abandoned object may have found a new owner since, typically a task that it started.
        if (object->_owners > 0)
            object->_awaitsDeletion = false;
        else
            delete object;
    }
}

std::vector<std::string> ObjectHeap::LiveClassNames() const {
    std::vector<std::string> names;
    for (const Object* object = _first; object; object = object->_next)
        names.push_back(object->ClassName());
    return names;
}

} // namespace Engine
