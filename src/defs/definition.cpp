/*
 * Makes a shallow copy of a record by way of its type description.
 */
#include "defs/definition.h"

#include "runtime/types/registry.h"

namespace TansyBrook {

Ref<Object> CloneRecord(Object& record) {
    const Instance from = Instance::Of(record);
    // Created from the runtime type, so a derived record behind a base reference keeps its class.
    const Ref<Object> clone = from.Type->Create();
    const Instance to = Instance::Of(*clone);
    for (const Member& member : from.Type->Members) {
        // Members that are not serialized keep the value that a new record has.
        if (member.IsSerialized)
            member.Set(to.Self, member.Get(from.Self));
    }
    return clone;
}

} // namespace TansyBrook
