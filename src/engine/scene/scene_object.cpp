/*
 * Keeps the tree of scene nodes and tells components when it changes. Changes of parent or
 * activity bring the tree to its new state first and run hooks afterwards, because a hook may
 * itself change the tree. Whether a node is effectively active is cached in _activeInHierarchy and
 * spread downwards from the node that changed. Destruction has two phases: BeginDestruction
 * reaches the components while the tree is whole, then FinishDestruction empties it from the node
 * down.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <deque>

#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

// Searches level by level, so a direct child wins over a deeper node of the same name, and within
// a level the earlier sibling's branch wins. The root itself is not compared.
Ref<SceneObject> NearestDescendant(const Ref<SceneObject>& root, std::string_view name) {
    for (std::deque<Ref<SceneObject>> pending{root}; !pending.empty(); pending.pop_front()) {
        for (const Ref<SceneObject>& child : pending.front()->Children()) {
            if (child->Name() == name)
                return child;
            pending.push_back(child);
        }
    }
    return nullptr;
}

} // namespace

DESCRIBE(SceneObject) {
    ABSTRACT();
    ACCESSOR(Name);
    ACCESSOR(Active);
    ACCESSOR(Layer);
    ACCESSOR(LocalPosition);
    ACCESSOR(LocalEulerAngles);
    ACCESSOR(LocalScale);
    ACCESSOR(AnchorMin);
    ACCESSOR(AnchorMax);
    ACCESSOR(Pivot);
    ACCESSOR(AnchoredPosition);
    ACCESSOR(SizeDelta);
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent,
                                     const Ref<Container>& container) {
    Ref<SceneObject> node = New<SceneObject>(std::move(name));
    // Without a container of its own, a node takes its parent's. The reference is weak, so nodes
    // do not keep a container alive.
    node->_container = container || !parent ? Weak(container) : parent->_container;
    // The layer is taken over once, at creation; SetLayer on the parent later does not reach its
    // children.
    node->_layer = parent ? parent->_layer : 0;
    node->_parent = parent;
    node->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    node->Siblings().push_back(node);
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
    return node;
}

Ref<SceneObject> SceneObject::Clone(const Ref<SceneObject>& parent) {
    return SceneBuilder::Copy(*this, parent);
}

void SceneObject::Destroy() {
    // The flag puts a node in the queue at most once; Scene::Settle then carries out the
    // destruction.
    if (!std::exchange(_doomed, true))
        Scene::Current().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    const Ref<SceneObject> self = this;
    _doomed = true;
    // The hooks run while the whole tree is still usable. One may add components, so go on until none is new.
    for (size_t ended = 0; self;) {
        const std::vector<Ref<Component>> components = GetComponentsInChildren<Component>(true);
        // With three components, the first pass raises ended from 0 to 3 and the second finds 3
        // again and stops. Had a hook added one, the second pass would find 4 and go through them
        // all, so BeginDestruction has to bear repeated calls.
        if (std::exchange(ended, components.size()) == components.size())
            break;
        for (const Ref<Component>& component : components) {
            if (component)
                component->BeginDestruction();
        }
    }
    // A hook may have destroyed this node already, and then the reference tests false.
    if (!self)
        return;
    // Leave clears _parent, so it is kept here for the notice, which goes out when the node is
    // gone from the parent's list.
    const Ref<SceneObject> parent = _parent;
    Leave();
    FinishDestruction();
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::FinishDestruction() {
    // The lists are emptied before they are walked, so nothing reached from here finds
    // half-destroyed children through this node.
    for (const Ref<SceneObject>& child : std::exchange(_children, {}))
        child->FinishDestruction();
    for (const Ref<Component>& component : std::exchange(_components, {}))
        component->FinishDestruction();
    _activeInHierarchy = false;
    MarkDestroyed();
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("A layer is a number from 0 to 31");
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) == active)
        return;
    RefreshActivity();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActivity() {
    // The whole subtree has its new state before any hook runs.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // Refreshing one component may destroy another in the list, hence the test.
    for (const Ref<Component>& component : affected) {
        if (component)
            component->Refresh();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _active && (!_parent || _parent->_activeInHierarchy);
    // If the effective state stays the same, so does that of the nodes below, and the walk ends.
    // Under an inactive parent, SetActive thus changes the flag and runs no Refresh.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const Ref<SceneObject>& child : _children)
        child->SpreadActivity(affected);
}

// The scene's roots act as the children of no parent, so that the code for adding, removing and
// ordering serves both.
std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Scene::Current()._roots;
}

void SceneObject::Leave() {
    // Siblings depends on _parent, so the node must be taken out before _parent is cleared. The
    // list may hold the last reference; callers keep one of their own.
    std::erase(Siblings(), this);
    _parent = nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPlace) {
    if (parent.Get() == _parent.Get())
        return;
    const Ref<SceneObject> self = this;
    if (parent && parent->IsWithin(self))
        throw std::invalid_argument("Cannot move " + Path() + " below itself");
    const Ref<SceneObject> earlierParent = _parent;
    // These are read while the earlier parent still applies, since the world place follows from
    // it.
    const Vector3 position = Position();
    const Vector3 scale = WorldScale();
    const Quaternion rotation = Rotation();
    const Vector2 size = _size;

    Leave();
    _parent = parent;
    Siblings().push_back(self);
    InvalidateMatrix();
    RefreshRect();
    if (keepWorldPlace) {
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3. Where the
        // parent's scale is 0 there is nothing to divide by, and the local scale stays.
        const Vector3 outer = parent ? parent->WorldScale() : Vector3(1);
        SetLocalScale(glm::mix(scale / outer, _scale, glm::equal(outer, Vector3(0))));
        SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }

    // Gathered before RefreshActivity, whose hooks may change the tree. Components that are no
    // longer running after it are passed over.
    const std::vector<Ref<Component>> moved = GetComponentsInChildren<Component>();
    RefreshActivity();
    for (const Ref<Component>& component : moved) {
        if (component && component->_running)
            component->Notify(&Component::OnParentChanged);
    }
    for (const Ref<SceneObject>& changed : {earlierParent, parent}) {
        if (changed)
            changed->Notify(&Component::OnChildrenChanged);
    }
}

int SceneObject::SiblingIndex() const {
    const std::vector<Ref<SceneObject>>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<Ref<SceneObject>>& siblings = Siblings();
    // The index counts places after the node has been taken out: in A, B, C, moving A to 2 leaves
    // B, C and then gives B, C, A. A larger index is held to 2 as well.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this)
        return;
    const Ref<SceneObject> self = this;
    std::erase(siblings, self);
    siblings.insert(siblings.begin() + index, self);
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

// A node is within itself, so SetParent also refuses to make a node its own parent.
bool SceneObject::IsWithin(const Ref<SceneObject>& ancestor) const {
    return ancestor == this || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    Ref<SceneObject> node = this;
    // Each part may lie at any depth below the one before: "Panel/Icon" takes the nearest Panel,
    // then the nearest Icon under it, and does not try a second Panel. Once a part is missing, or
    // ".." passes a root, the result stays null.
    for (const auto& name : Split(path, '/')) {
        if (node && name == "..")
            node = node->_parent;
        else if (node && name != "." && !name.empty())
            node = NearestDescendant(node, name);
    }
    return node;
}

Ref<Component> SceneObject::First(Filter filter) const {
    const auto found = std::ranges::find_if(_components, filter);
    return found == _components.end() ? nullptr : *found;
}

Ref<Component> SceneObject::FirstUpwards(Filter filter) const {
    const Ref<Component> own = First(filter);
    return own || !_parent ? own : _parent->FirstUpwards(filter);
}

void SceneObject::Gather(std::vector<Ref<Component>>& all, bool includeInactive) const {
    all.insert(all.end(), _components.begin(), _components.end());
    for (const Ref<SceneObject>& child : _children) {
        // The test is on the child's own flag, and the node the search starts from is included
        // even when it is off.
        if (includeInactive || child->_active)
            child->Gather(all, includeInactive);
    }
}

void SceneObject::Attach(const Ref<Component>& component) {
    component->_node = this;
    _components.push_back(component);
}

void SceneObject::SetUp(const Ref<Component>& component) {
    try {
        Detail::Lifetime::FinishSetup(*component);
    } catch (...) {
        // A component whose setup fails is taken off again, so the node does not keep one that is
        // half ready. _isSetUp is set and Refresh called on success alone.
        Remove(*component);
        throw;
    }
    component->_isSetUp = true;
    component->Refresh();
}

// BeginDestruction runs while the component is still on its node. The list may hold the last
// reference, so the caller must keep another until the end, as SetUp and Scene::Settle do.
void SceneObject::Remove(Component& component) {
    component.BeginDestruction();
    std::erase(_components, &component);
    component.FinishDestruction();
}

void SceneObject::Notify(void (Component::*hook)()) const {
    // By index: a hook may add or remove components.
    for (size_t index = 0; index < _components.size(); ++index) {
        if (_components[index]->_running)
            _components[index]->Notify(hook);
    }
}

} // namespace Engine
