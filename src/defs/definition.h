#pragma once

#include <algorithm>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

/// A new record of the same class with the same FIELDs. The records that it refers to are shared, not copied.
Ref<Object> CloneRecord(Object& record);

template <class T>
Ref<T> CloneDef(const Ref<T>& record) {
    return CloneRecord(*record).template As<T>();
}

/// The first record with that `Id`, or none.
template <class T, class Id>
Ref<T> FindById(const std::vector<Ref<T>>& records, const Id& id) {
    const auto found = std::ranges::find_if(records, [&](const Ref<T>& record) { return record && record->Id == id; });
    return found == records.end() ? nullptr : *found;
}

} // namespace TansyBrook
