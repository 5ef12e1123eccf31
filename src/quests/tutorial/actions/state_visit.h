// What a tutorial action that finishes later needs to know: whether the stay of its state that it began in still lasts.
#pragma once

#include <cstdint>

namespace TansyBrook {

/// Counts the stays of an action's state. Once the state is left, or its machine stopped or destroyed, the stay is
/// over, and whatever ends afterwards (a move, a show, an animation) sends no event and finishes nothing.
class StateVisit {
public:
    /// In OnEnter: the mark of the stay now beginning.
    uint64_t Begin() { return ++_count; }
    /// In OnExit.
    void End() { ++_count; }
    bool Lasts(uint64_t mark) const { return _count == mark; }

private:
    uint64_t _count = 0;
};

} // namespace TansyBrook
