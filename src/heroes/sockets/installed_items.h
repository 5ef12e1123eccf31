// A thing in a hero's hand or on its back: a copy of a scene object, or an item of the hero's catalogue whose
// template loads in the background. It is ready once its object stands in the socket.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "runtime/objects/object.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace Engine {
class SceneObject;
class Template;
} // namespace Engine

namespace TansyBrook {

/// An item that the saved state may keep.
class ICanBePersistentItem : public virtual Object {
public:
    virtual const std::string& Id() const = 0;
    virtual bool IsPersistent() const = 0;
};

class InstalledItem : public virtual Object {
public:
    using ReadyCallback = std::function<void(InstalledItem&)>;

    /// True when this is the catalogue's item of that id; never for an empty one.
    bool IsIdEqual(const std::string& id) const { return !_stringId.empty() && _stringId == id; }
    /// True when this was copied from that object.
    bool IsIdEqual(const Ref<SceneObject>& source) const;

    virtual bool IsPersistent() const { return false; }
    bool IsReady() const { return _isReady; }
    /// The item's object in the socket; none until it is ready, and after it is disposed.
    Ref<SceneObject> Instance() const { return _instance; }
    /// Runs now when the item is ready, else once it is, in the order asked.
    void WhenReady(ReadyCallback callback);
    /// Shows or hides the item's object once it is ready.
    void SetShownWhenReady(bool shown);
    /// Destroys the item's object.
    void Dispose() override;

protected:
    InstalledItem(std::string stringId, Weak<SceneObject> source, Weak<SceneObject> root, Vector3 offset,
                  Vector3 rotationEuler);

    /// Places a new object at the item's offset and angles under the socket's point, and runs what waited for it.
    void Place(const Ref<SceneObject>& instance);
    const std::string& StringId() const { return _stringId; }
    Ref<SceneObject> Root() const { return _root; }
    Ref<SceneObject> Source() const { return _source; }

private:
    std::string _stringId;
    Weak<SceneObject> _source;
    Weak<SceneObject> _root;
    Vector3 _offset;
    Vector3 _rotationEuler;
    Weak<SceneObject> _instance;
    bool _isReady = false;
    std::vector<ReadyCallback> _waiting;
};

/// A copy of an object that is in memory already, such as one a cutscene holds; it is ready at once and never kept.
class SimpleInstalledItem final : public InstalledItem {
public:
    SimpleInstalledItem(const Ref<SceneObject>& source, const Ref<SceneObject>& root, Vector3 offset,
                        Vector3 rotationEuler);

private:
    void Setup() override;
};

/// An item of a hero's catalogue, made from its template once that has loaded.
class AddressablesInstalledItem final : public InstalledItem, public ICanBePersistentItem {
public:
    AddressablesInstalledItem(std::string id, std::string prefab, bool isPersistent, const Ref<SceneObject>& root,
                              Vector3 offset, Vector3 rotationEuler);

    const std::string& Id() const override { return StringId(); }
    bool IsPersistent() const override { return _isPersistent; }
    /// Gives up the template's load, and the object when there is one.
    void Dispose() override;

private:
    void Setup() override;
    Task<> SpawnWhenLoaded();
    void Spawn(const Ref<Template>& source);

    std::string _prefab;
    bool _isPersistent;
    AssetHandle<Template> _load;
    bool _isDisposed = false;
};

} // namespace TansyBrook
