/*
 * Keeps an event's handlers in a shared list that is copied only when it changes during a
 * dispatch. Dispatch holds a second reference to the list, and Editable takes that as the sign to
 * give writers a fresh copy. Dead owners are passed over when read and swept out later.
 */
#include "runtime/objects/event.h"

#include <algorithm>

namespace Engine::Detail {

struct Subscribers::Entry {
    Weak<Object> Owner;
    MethodKey Key;
    Call Handler;
};

std::vector<Subscribers::Entry>& Subscribers::Editable() {
    if (!_entries)
        _entries = std::make_shared<std::vector<Entry>>();
    else if (_entries.use_count() > 1) // A dispatch is walking this list.
        _entries = std::make_shared<std::vector<Entry>>(*_entries);
    return *_entries;
}

void Subscribers::Add(Object* owner, MethodKey key, Call call) {
    std::vector<Entry>& entries = Editable();
    // Sweeping only when the vector is full, just before it would grow, spares most additions the
    // full scan.
    if (entries.size() == entries.capacity())
        std::erase_if(entries, [](const Entry& entry) { return !entry.Owner; });
    entries.push_back({owner, key, std::move(call)});
}

void Subscribers::Remove(const Object* owner, MethodKey key) {
    if (!_entries)
        return;
    std::vector<Entry>& entries = Editable();
    const auto latest = std::find_if(entries.rbegin(), entries.rend(),
                                     [&](const Entry& entry) { return entry.Owner == owner && entry.Key == key; });
    // A reverse iterator's base() lies one past its element, hence the step: for the last of three
    // entries, next(latest).base() is index 2.
    if (latest != entries.rend())
        entries.erase(std::next(latest).base());
}

void Subscribers::UnsubscribeAll(const Ref<Object>& owner) {
    if (_entries)
        std::erase_if(Editable(), [&](const Entry& entry) { return entry.Owner == owner; });
}

bool Subscribers::HasSubscribers() const {
    return _entries && std::ranges::any_of(*_entries, [](const Entry& entry) { return entry.Owner != nullptr; });
}

void Subscribers::Dispatch(const void* arguments) const {
    const std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
    if (!snapshot)
        return;
    for (const Entry& entry : *snapshot) {
        // Tested right before the call, so an owner destroyed by an earlier handler is skipped.
        if (entry.Owner)
            entry.Handler(arguments);
    }
}

} // namespace Engine::Detail
