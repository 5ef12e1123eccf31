#pragma once

#include <list>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/elements/element_groups.h"

namespace TansyBrook {

/// Brings registered elements and groups together. It remembers which groups took an element, so exactly those release
/// it, even when its id has changed meanwhile. Every cell of a picture is an element, so registering and unregistering
/// one take constant time.
class ElementManager : public virtual Object {
public:
    void RegisterElement(const Ref<IElement>& element);
    void UnregisterElement(const Ref<IElement>& element);
    void RegisterGroup(const Ref<IElementGroup>& group);
    void UnregisterGroup(const Ref<IElementGroup>& group);

    /// The first element with exactly this id.
    Ref<IElement> FindElement(std::string_view id) const;
    bool HasGroupElements(const IElementGroup& group) const;

private:
    struct Registration {
        Ref<IElement> Element;
        std::vector<Ref<IElementGroup>> TakenBy;
    };

    /// Null when the element is not registered.
    Registration* Find(const Ref<IElement>& element);
    std::vector<Ref<IElement>> Elements() const;
    void Offer(const Ref<IElement>& element, const Ref<IElementGroup>& group);

    std::list<Registration> _elements;
    std::unordered_map<Object*, std::list<Registration>::iterator> _byIdentity;
    std::vector<Ref<IElementGroup>> _groups;
};

} // namespace TansyBrook
