/*
 * Matches elements with groups in whichever order they arrive: a new element is offered to the
 * groups, a new group to the elements. Both paths go through Offer, which notes the group in the
 * element's registration, and unregistering either side sends OnRemove according to that note. The
 * list owns the registrations and the identity map points into it, so the two must change
 * together.
 */
#include "ui/elements/element_manager.h"

#include <algorithm>

namespace TansyBrook {

// A group's callback may register or unregister anything, so every loop walks a copy and looks its element up afresh.

void ElementManager::RegisterElement(const Ref<IElement>& element) {
    if (Find(element))
        return;
    // List iterators stay valid while other entries come and go, so the map can keep them.
    _byIdentity.emplace(element.Identity(), _elements.insert(_elements.end(), {element}));
    for (const Ref<IElementGroup>& group : std::vector(_groups))
        Offer(element, group);
}

void ElementManager::UnregisterElement(const Ref<IElement>& element) {
    const auto entry = _byIdentity.extract(element.Identity());
    if (!entry)
        return;
    // The record is moved out before its entry is erased, so the callbacks below run with the
    // element already unregistered.
    const Registration registration = std::move(*entry.mapped());
    _elements.erase(entry.mapped());
    for (const Ref<IElementGroup>& group : registration.TakenBy)
        group->OnRemove(element);
}

void ElementManager::RegisterGroup(const Ref<IElementGroup>& group) {
    _groups.push_back(group);
    for (const Ref<IElement>& element : Elements())
        Offer(element, group);
}

void ElementManager::UnregisterGroup(const Ref<IElementGroup>& group) {
    // Goes first so that Offer refuses the group if a loop further up is still walking an older
    // copy.
    std::erase(_groups, group);
    for (const Ref<IElement>& element : Elements()) {
        if (Registration* registration = Find(element); registration && std::erase(registration->TakenBy, group))
            group->OnRemove(element);
    }
}

void ElementManager::Offer(const Ref<IElement>& element, const Ref<IElementGroup>& group) {
    Registration* registration = Find(element);
    // An earlier callback in the same loop may have removed the element or the group, so both are
    // checked again.
    if (!registration || !element || std::ranges::find(_groups, group) == _groups.end() || !group->IsPass(*element))
        return;
    // Noted before OnAdd, so that a callback which unregisters the element or the group still gets
    // its OnRemove. The pointer must not be used after OnAdd, which may have erased the entry.
    registration->TakenBy.push_back(group);
    group->OnAdd(element);
}

Ref<IElement> ElementManager::FindElement(std::string_view id) const {
    const auto found = std::ranges::find_if(
        _elements, [&](const Registration& entry) { return entry.Element && entry.Element->Id() == id; });
    return found == _elements.end() ? nullptr : found->Element;
}

bool ElementManager::HasGroupElements(const IElementGroup& group) const {
    return std::ranges::any_of(
        _elements, [&](const Registration& entry) { return entry.Element && group.IsPass(*entry.Element); });
}

ElementManager::Registration* ElementManager::Find(const Ref<IElement>& element) {
    const auto found = _byIdentity.find(element.Identity());
    return found == _byIdentity.end() ? nullptr : &*found->second;
}

std::vector<Ref<IElement>> ElementManager::Elements() const {
    std::vector<Ref<IElement>> elements;
    elements.reserve(_elements.size());
    for (const Registration& registration : _elements)
        elements.push_back(registration.Element);
    return elements;
}

} // namespace TansyBrook
