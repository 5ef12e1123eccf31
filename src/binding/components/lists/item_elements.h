#pragma once

#include <string>
#include <vector>

#include "binding/context.h"
#include "engine/scene/template.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// The steps that the list and page bindings share in making the element of an item.
namespace ItemElements {

/// An instance that keeps its template loaded for as long as it lives. Throws when the template is missing or faulty.
Ref<SceneObject> Load(std::string_view key, const Ref<SceneObject>& parent);
/// The same, but waiting for the load in the background if `inBackground` is set.
Task<Ref<SceneObject>> LoadAsync(std::string key, Ref<SceneObject> parent, bool inBackground);

/// Puts the element at its parent's origin, at scale one.
void Center(SceneObject& element);
/// Centres the element and names it after the index.
void Place(SceneObject& element, int index);
/// Makes the element the next sibling of `previous`, or else the first child. Going by the neighbour keeps the order
/// right while removed elements still linger among the children.
void PutAfter(SceneObject& element, const Ref<SceneObject>& previous);

/// Gives the element's item data context, added when missing, the item and its index.
void Show(SceneObject& element, const Ref<IContext>& item, int index, bool includeInactive = false,
          bool updateMasterPath = true);
/// Tells the item its element, if it wants to know.
void Link(const Ref<IContext>& item, SceneObject& element);

/// Whether the item has a property at `path` whose text is exactly `text`.
bool Matches(const Ref<IContext>& item, std::string_view path, std::string_view text, IBinding& binding);

} // namespace ItemElements

/// The elements of a collection, position for position. An item without an element has an empty entry.
class ElementList {
public:
    void Insert(int index, const Ref<SceneObject>& element);
    /// None for an index outside the list.
    Ref<SceneObject> At(int index) const;
    /// Takes the entry out of the list.
    Ref<SceneObject> Take(int index);
    /// Empties the list and gives the elements that still exist.
    std::vector<Ref<SceneObject>> TakeAll();

private:
    std::vector<Weak<SceneObject>> _elements;
};

} // namespace TansyBrook
