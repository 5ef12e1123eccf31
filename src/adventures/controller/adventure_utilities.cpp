/*
 * Composites take their member vector from a game-local pool and hand it back emptied, so its
 * allocated storage serves again. A null _set marks a composite as disposed.
 */
#include "adventures/controller/adventure_utilities.h"

#include "core/logging/log.h"
#include "runtime/objects/game_local.h"

namespace TansyBrook {

namespace {

/// Emptied sets, kept for the next composite.
struct DisposableSetPool {
    std::vector<std::unique_ptr<std::vector<Ref<Object>>>> Sets;
};

} // namespace

CompositeDisposable::CompositeDisposable() {
    std::vector<std::unique_ptr<std::vector<Ref<Object>>>>& pool = GameLocal<DisposableSetPool>().Sets;
    if (pool.empty()) {
        _set = std::make_unique<std::vector<Ref<Object>>>();
        return;
    }
    _set = std::move(pool.back());
    pool.pop_back();
}

void CompositeDisposable::Add(const Ref<Object>& disposable) {
    if (_set && disposable)
        _set->push_back(disposable);
}

void CompositeDisposable::Dispose() {
    if (!_set)
        return;
    // Taken out before the loop: a member that calls back into Add or Dispose finds the composite
    // already disposed and cannot alter the vector being walked.
    std::unique_ptr<std::vector<Ref<Object>>> set = std::move(_set);
    for (const Ref<Object>& member : *set) {
        if (member)
            Log::Guard([&] { member->Dispose(); });
    }
    set->clear();
    GameLocal<DisposableSetPool>().Sets.push_back(std::move(set));
}

} // namespace TansyBrook
