#pragma once

#include <string>

#include "runtime/text/pattern.h"
#include "ui/elements/element.h"

namespace TansyBrook {

class ElementManager;

/// Acts on the elements it accepts for as long as both are registered, including elements that do not exist yet.
class IElementGroup : public virtual Object {
public:
    virtual bool IsPass(const IElement& element) const = 0;
    virtual void OnAdd(const Ref<IElement>& element) = 0;
    virtual void OnRemove(const Ref<IElement>& element) = 0;
};

/// The elements whose id has a match for a regular expression, anywhere in it.
class ElementGroup : public IElementGroup {
public:
    using Handler = Callback<void(Ref<IElement>)>;

    explicit ElementGroup(std::string pattern, Handler onAdd = {}, Handler onRemove = {});

    bool IsPass(const IElement& element) const override;
    void OnAdd(const Ref<IElement>& element) override { _onAdd(element); }
    void OnRemove(const Ref<IElement>& element) override { _onRemove(element); }
    std::string ToString() const override;

private:
    std::string _pattern;
    Pattern _regexp;
    /// What every id it accepts starts with, as far as the pattern says so plainly; every cell of a picture is an
    /// element, and most patterns turn them away here without a search.
    std::string _prefix;
    Handler _onAdd;
    Handler _onRemove;
};

/// Locks its elements, and unlocks them when it goes.
class LockElementsGroup : public ElementGroup {
public:
    explicit LockElementsGroup(std::string pattern) : ElementGroup(std::move(pattern)) {}

    void OnAdd(const Ref<IElement>& element) override;
    void OnRemove(const Ref<IElement>& element) override;
};

class LockAllElementsGroup final : public LockElementsGroup {
public:
    LockAllElementsGroup() : LockElementsGroup(".*") {}

    /// Every cell of a picture is an element, so the pattern, which accepts everything, is not run.
    bool IsPass(const IElement&) const override { return true; }
};

/// Hides its elements and shows them again when it goes.
class HideElementsGroup final : public ElementGroup {
public:
    explicit HideElementsGroup(std::string pattern) : ElementGroup(std::move(pattern)) {}

    void OnAdd(const Ref<IElement>& element) override;
    void OnRemove(const Ref<IElement>& element) override;
};

/// Keeps a group acting on its elements, also those that appear meanwhile, until it is disposed or goes out of scope.
class [[nodiscard]] ElementGroupScope {
public:
    /// Without a manager, that of the running game.
    explicit ElementGroupScope(Ref<IElementGroup> group, const Ref<ElementManager>& elementManager = nullptr);
    ElementGroupScope(const ElementGroupScope&) = delete;
    ~ElementGroupScope();

    void Dispose();

private:
    Weak<ElementManager> _elementManager;
    Ref<IElementGroup> _group;
};

/// Locks every element.
class [[nodiscard]] DisableAllElementsScope : public ElementGroupScope {
public:
    explicit DisableAllElementsScope(const Ref<ElementManager>& elementManager = nullptr)
        : ElementGroupScope(New<LockAllElementsGroup>(), elementManager) {}
};

/// Keeps groups that must outlive whoever made them.
namespace GroupStorage {

/// Throws, registering nothing, when the id is taken.
void ActivateGroup(const std::string& id, const Ref<IElementGroup>& group);
/// Throws for an unknown id.
Ref<IElementGroup> DestroyGroup(const std::string& id);
/// The group stored under the id; none when there is none.
Ref<IElementGroup> FindGroup(const std::string& id);

} // namespace GroupStorage

} // namespace TansyBrook
