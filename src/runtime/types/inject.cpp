#include "runtime/types/inject.h"

#include "runtime/objects/object_heap.h"
#include "runtime/objects/runtime.h"
#include "runtime/types/container.h"

namespace Engine::Detail {

Injection::Injection(TypeId type, InjectMode mode) : _type(type), _mode(mode) {
    Runtime& runtime = Runtime::Current();
    const Construction* construction = runtime.Heap().OpenConstruction;
    _container = construction && construction->_container ? construction->_container : &runtime.Root();
    if (!construction || !construction->_object || mode != InjectMode::Required)
        return;
    _holder = construction->_object;
    Injection** last = &_holder->_injections;
    while (*last)
        last = &(*last)->_next;
    *last = this;
}

void Injection::Unlink() {
    if (!_holder)
        return;
    Injection** link = &std::exchange(_holder, nullptr)->_injections;
    while (*link != this)
        link = &(*link)->_next;
    *link = _next;
}

void Injection::Resolve() const {
    if (_resolved)
        return;
    const Container::Resolution found = _container->Find(_type, _mode != InjectMode::Optional);
    _pointer = found.Pointer;
    _instance = found.Instance;
    if (!found.IsShared)
        _owned = found.Instance;
    _resolved = found.Pointer != nullptr;
}

void* Injection::Pointer() const {
    Resolve();
    return _instance ? _pointer : nullptr;
}

} // namespace Engine::Detail
