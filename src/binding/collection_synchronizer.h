/*
 * Repeats each insertion, removal and clearing of one collection in another at the same index,
 * building the new items with a callback. The constructor subscribes, empties the destination and
 * fills it from what the source holds; from then on the source's events drive it. Removals go by
 * index alone, so the two lists correspond only while nothing else inserts into or removes from
 * the destination.
 */
#pragma once

#include <functional>

#include "binding/collection.h"

namespace TansyBrook {

/// Keeps one item in `destination` for each item of `source`, until it is disposed or dropped. Moves and the selection
/// are not mirrored.
template <class From, class To>
class CollectionSynchronizer final : public virtual Object {
public:
    CollectionSynchronizer(Ref<Collection<From>> source, Ref<Collection<To>> destination,
                           std::function<Ref<To>(const Ref<From>&)> construct)
        : _source(std::move(source)), _destination(std::move(destination)), _construct(std::move(construct)) {
        _source->OnItemInsert.Subscribe(this, [this](int index, const Ref<IContext>& item) {
            _destination->Insert(index, _construct(item.As<From>()));
        });
        _source->OnItemRemove.Subscribe(this, [this](int index) { _destination->RemoveAt(index); });
        _source->OnItemsClear.Subscribe(this, [this] { _destination->Clear(); });
        _destination->Clear();
        for (const Ref<From>& item : *_source)
            _destination->Add(_construct(item));
    }

    // Ends the mirroring only; the items already built stay in the destination.
    void Dispose() override {
        _source->OnItemInsert.UnsubscribeAll(this);
        _source->OnItemRemove.UnsubscribeAll(this);
        _source->OnItemsClear.UnsubscribeAll(this);
    }

private:
    Ref<Collection<From>> _source;
    Ref<Collection<To>> _destination;
    std::function<Ref<To>(const Ref<From>&)> _construct;
};

} // namespace TansyBrook
