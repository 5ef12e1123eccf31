/*
 * Ties an object's life to the running game's heap. A Construction must be open before the Object
 * constructor runs; the constructor fills it, takes its container's scope and joins the heap.
 * FinishSetup then completes the object, and the destructor undoes the links.
 */
#include "runtime/objects/object.h"

#include "runtime/objects/object_heap.h"
#include "runtime/objects/runtime.h"
#include "runtime/types/container.h"
#include "runtime/types/inject.h"

namespace Engine {

Object::Object() {
    ObjectHeap& heap = Runtime::Current().Heap();
    Detail::Construction* construction = heap.OpenConstruction;
    // One construction admits one object, so an Object held by value as a member of another throws
    // here; a nested New opens its own.
    if (!construction || construction->_object)
        throw std::logic_error("An Object can only be made by New or by a container");
    construction->_object = this;
    _scope = construction->_container ? construction->_container->Scope() : 0;
    heap.Add(*this);
}

Object::~Object() {
    while (_injections)
        _injections->Unlink();
    if (_anchor) {
        // Cleared before the object's own share is given up, since remaining weak references still
        // read the anchor.
        _anchor->Target = nullptr;
        Detail::Lifetime::Unwatch(_anchor);
    }
    Runtime::Current().Heap().Remove(*this);
}

namespace Detail {

void ThrowNullReference(TypeId type) {
    throw NullReferenceError("Use of a missing or destroyed " + type.Name());
}

void Lifetime::Abandon(Object* object) {
    Runtime::Current().Heap().Abandon(*object);
}

Anchor* Lifetime::Watch(Object* object) {
    if (!object)
        return nullptr;
    // The first user is the object itself, so the first Weak brings the count to 2.
    if (!object->_anchor)
        object->_anchor = new Anchor{object, 1};
    ++object->_anchor->Users;
    return object->_anchor;
}

void Lifetime::Unwatch(Anchor* anchor) {
    if (anchor && --anchor->Users == 0)
        delete anchor;
}

void Lifetime::FinishSetup(Object& object) {
    object.Setup();
    // The head is read afresh each round because Unlink takes the injection off this list.
    while (Injection* injection = object._injections) {
        injection->Unlink();
        injection->Resolve();
    }
}

Construction::Construction(Container* container)
    : _container(container), _outer(std::exchange(Runtime::Current().Heap().OpenConstruction, this)) {}

Construction::~Construction() {
    Runtime::Current().Heap().OpenConstruction = _outer;
}

Container* Construction::Current() {
    const Construction* open = Runtime::Current().Heap().OpenConstruction;
    return open ? open->_container : nullptr;
}

} // namespace Detail
} // namespace Engine
