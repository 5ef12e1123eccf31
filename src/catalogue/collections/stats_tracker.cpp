/*
 * Keeps running totals of locked, unlocked and completed pictures without recounting the albums.
 * Setup starts one Instance for each album present and for each one inserted later. An Instance
 * first adds what its album holds, then adjusts the shared totals from list and lock events, and
 * takes its share out again when it is disposed of.
 */
#include "catalogue/collections/stats_tracker.h"

namespace TansyBrook {

/// Follows one album. Its lists announce a change before they make it.
class LevelsCollectionsStatsTracker::Instance : public virtual Object {
public:
    Instance(Ref<LevelsCollectionData> data, const LevelsCollectionSetData& collection)
        : _data(std::move(data)), _current(collection.CurrentLevels), _completed(collection.CompletedLevels) {
        _current->OnItemInsert.Subscribe(this, [this](int, const Ref<IContext>& item) { Add(*item.As<LevelData>()); });
        // The event comes before the removal, so the index still finds the picture that is
        // leaving. The handlers for clearing rely on the same order to read the full lists.
        _current->OnItemRemove.Subscribe(this, [this](int index) { Remove(*_current->At(index)); });
        _current->OnItemsClear.Subscribe(this, &Instance::RemoveCurrent);
        _completed->OnItemInsert.Subscribe(this, [this] { ++_data->Stats.Completed; });
        _completed->OnItemRemove.Subscribe(this, [this] { --_data->Stats.Completed; });
        _completed->OnItemsClear.Subscribe(this, &Instance::RemoveCompleted);

        // Events report only later changes, so the pictures already present are counted here.
        for (const Ref<LevelData>& level : *_current)
            Add(*level);
        _data->Stats.Completed += _completed->Count();
    }

    void Dispose() override {
        RemoveCurrent();
        RemoveCompleted();
    }

private:
    int& Counter(bool locked) const {
        IncompleteLevelsCountData& counts = _data->Stats.Incomplete;
        return locked ? counts.Locked : counts.Unlocked;
    }
    void Add(LevelData& level) {
        ++Counter(level.IsLocked());
        level.IsLockedStateChanged.Subscribe(this, &Instance::OnLockChanged);
    }
    void Remove(LevelData& level) {
        // The present lock state names the right counter only because OnLockChanged moves the
        // picture between the counters at each change.
        --Counter(level.IsLocked());
        level.IsLockedStateChanged.Unsubscribe(this, &Instance::OnLockChanged);
    }
    void OnLockChanged(bool locked) {
        // The argument is the new state: true adds one to Locked and takes one from Unlocked, so
        // their sum stays the same.
        ++Counter(locked);
        --Counter(!locked);
    }
    void RemoveCurrent() {
        for (const Ref<LevelData>& level : *_current)
            Remove(*level);
    }
    void RemoveCompleted() { _data->Stats.Completed -= _completed->Count(); }

    Ref<LevelsCollectionData> _data;
    Ref<Collection<LevelData>> _current;
    Ref<Collection<LevelData>> _completed;
};

void LevelsCollectionsStatsTracker::Setup() {
    _data->Collections->OnItemInsert.Subscribe(
        this, [this](int, const Ref<IContext>& item) { Track(item.As<LevelsCollectionSetData>()); });
    for (const Ref<LevelsCollectionSetData>& collection : *_data->Collections)
        Track(collection);
}

void LevelsCollectionsStatsTracker::Track(const Ref<LevelsCollectionSetData>& collection) {
    _instances.push_back(New<Instance>(_data.Get(), *collection));
}

void LevelsCollectionsStatsTracker::Dispose() {
    // The list is emptied before the loop, so a second Dispose finds no instances and subtracts
    // nothing twice.
    for (const Ref<Instance>& instance : std::exchange(_instances, {}))
        instance->Dispose();
    if (_data)
        _data->Collections->OnItemInsert.UnsubscribeAll(this);
}

} // namespace TansyBrook
