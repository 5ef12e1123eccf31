#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {

/// A node of the scene tree: a name, a place in the hierarchy, a 3D transform (y up, left-handed), a rectangle anchored
/// in its parent's, and components. A node that is not UI simply has a rectangle of no size. The tree owns its nodes,
/// so hold them with Weak; a destroyed one reads as none.
class SceneObject final : public virtual Object {
public:
    /// Adds a node to the scene. Its components are made in `container`, by default the parent's.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr,
                                   const Ref<Container>& container = nullptr);
    /// Only for New; use Create.
    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    /// Copies this node, its descendants and the serialised members of their components. References within the copied
    /// tree lead to the copies.
    Ref<SceneObject> Clone(const Ref<SceneObject>& parent = nullptr);
    /// Destroys the node and its descendants at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// True from Destroy on.
    bool IsDoomed() const { return _doomed; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string ToString() const override { return _name; }
    /// From 0 to 31; cameras choose what they draw by it.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool Active() const { return _active; }
    void SetActive(bool active);
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    // Hierarchy.

    const Weak<SceneObject>& Parent() const { return _parent; }
    /// Appends the node to the parent's children, or to the scene's roots. It keeps its local values, or else its place
    /// in the world.
    void SetParent(const Ref<SceneObject>& parent, bool keepWorldPlace = false);
    /// Walk a copy when the loop may add, remove or reorder children.
    const std::vector<Ref<SceneObject>>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }
    /// True for the node itself too.
    bool IsWithin(const Ref<SceneObject>& ancestor) const;
    /// Follows a path of names, each the nearest descendant so called; "." stays and ".." goes up.
    Ref<SceneObject> Find(std::string_view path);

    // Components. T may be any class or interface that a component implements.

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> component = Detail::Construct<T>(_container.Get(), std::forward<Args>(args)...);
        Attach(component);
        SetUp(component);
        return component;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    const std::vector<Ref<Component>>& Components() const { return _components; }
    template <class T>
    Ref<T> GetComponent() const {
        return First(&Is<T>).template As<T>();
    }
    /// On this node or its nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return FirstUpwards(&Is<T>).template As<T>();
    }
    /// On this node or, depth first, below it.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<Ref<T>> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Only<T>(_components);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<Component>> all;
        Gather(all, includeInactive);
        return Only<T>(all);
    }

    // Transform.

    /// Where the pivot is, measured from the parent's pivot.
    Vector3 LocalPosition() const { return {AnchorPoint() + Vector2(_position), _position.z}; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quaternion rotation);
    /// In degrees, exactly as they were last set.
    Vector3 LocalEulerAngles() const { return _eulerAngles; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 WorldScale() const;
    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// Zero when a scale of zero leaves no way back.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Changes whenever LocalToWorld does, for those who cache what follows from it.
    uint32_t TransformVersion() const;

    // Rectangle. The anchors are fractions of the parent's rectangle, the pivot a fraction of this one.

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// Where the pivot is, measured from the anchors.
    Vector2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vector2 position);
    /// The size less the distance between the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// The lower left corner measured from AnchorMin, and the upper right one from AnchorMax.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    Vector2 Size() const { return _size; }
    /// Sets the size whatever the anchors are.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// The rectangle in this node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend class Scene;
    friend class SceneBuilder;

    using Filter = bool (*)(const Ref<Component>&);

    template <class T>
    static bool Is(const Ref<Component>& component) {
        return component.Is<T>();
    }
    template <class T>
    static std::vector<Ref<T>> Only(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> matching;
        for (const Ref<Component>& component : components) {
            if (Ref<T> match = component.As<T>())
                matching.push_back(std::move(match));
        }
        return matching;
    }
    Ref<Component> First(Filter filter) const;
    Ref<Component> FirstUpwards(Filter filter) const;
    void Gather(std::vector<Ref<Component>>& all, bool includeInactive) const;
    void Attach(const Ref<Component>& component);
    void SetUp(const Ref<Component>& component);
    void Remove(Component& component);
    void Notify(void (Component::*hook)()) const;

    std::vector<Ref<SceneObject>>& Siblings() const;
    void Leave();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void FinishDestruction();

    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void InvalidateMatrix();
    void RefreshRect(bool pivotMoved = false);

    std::string _name;
    Weak<SceneObject> _parent;
    Weak<Container> _container;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;

    Vector3 _position{0};
    Quaternion _rotation{1, 0, 0, 0};
    Vector3 _eulerAngles{0};
    Vector3 _scale{1};
    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{0};
    Vector2 _size{0};
    mutable Matrix4 _localToWorld{1};
    mutable uint32_t _transformVersion = 0;
    mutable bool _matrixIsStale = true;
};

} // namespace Engine
