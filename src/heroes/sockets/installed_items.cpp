/*
 * Puts one item into a hero's socket and tells those who wait for it when its object stands there.
 * Both kinds of item end in Place: SimpleInstalledItem copies a live object within Setup, while
 * AddressablesInstalledItem starts a load there and reaches Place through Spawn, at once or later.
 * Callbacks that come before Place are queued and run by it; later ones run directly.
 */
#include "heroes/sockets/installed_items.h"

#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace TansyBrook {

InstalledItem::InstalledItem(std::string stringId, Weak<SceneObject> source, Weak<SceneObject> root, Vector3 offset,
                             Vector3 rotationEuler)
    : _stringId(std::move(stringId)),
      _source(std::move(source)),
      _root(std::move(root)),
      _offset(offset),
      _rotationEuler(rotationEuler) {}

// Compares the objects themselves. A catalogue item is built with a null source, so it matches no
// object, and two empty references do not count as equal.
bool InstalledItem::IsIdEqual(const Ref<SceneObject>& source) const {
    return source && _source && _source.Get() == source.Get();
}

void InstalledItem::WhenReady(ReadyCallback callback) {
    if (_isReady)
        callback(*this);
    else
        _waiting.push_back(std::move(callback));
}

void InstalledItem::SetShownWhenReady(bool shown) {
    WhenReady([shown](InstalledItem& item) {
        // Ready does not promise an object: Place accepts a null instance, and Dispose takes the
        // object away while the item stays ready.
        if (const Ref<SceneObject> instance = item.Instance())
            instance->SetActive(shown);
    });
}

void InstalledItem::Place(const Ref<SceneObject>& instance) {
    _instance = instance;
    if (instance) {
        instance->SetLocalPosition(_offset);
        instance->SetLocalEulerAngles(_rotationEuler);
    }
    // Set before the callbacks run, so that one of them calling WhenReady again is served directly
    // instead of joining a queue that nobody would run.
    _isReady = true;
    // The queue is moved out first, so each callback runs once and the list being walked cannot
    // change under the loop.
    for (const ReadyCallback& callback : std::exchange(_waiting, {}))
        callback(*this);
}

void InstalledItem::Dispose() {
    // Whoever still waits for an item that never became ready is dropped without a call.
    _waiting.clear();
    if (const Ref<SceneObject> instance = std::exchange(_instance, nullptr))
        instance->Destroy();
}

SimpleInstalledItem::SimpleInstalledItem(const Ref<SceneObject>& source, const Ref<SceneObject>& root, Vector3 offset,
                                         Vector3 rotationEuler)
    : InstalledItem({}, source, root, offset, rotationEuler) {}

void SimpleInstalledItem::Setup() {
    // The source is a live object, so the copy is made at once.
    const Ref<SceneObject> source = Source();
    const Ref<SceneObject> root = Root();
    if (!source || !root)
        throw std::invalid_argument("A socket's item needs an object to copy and a point to stand at");
    Place(source->Clone(root));
}

AddressablesInstalledItem::AddressablesInstalledItem(std::string id, std::string prefab, bool isPersistent,
                                                     const Ref<SceneObject>& root, Vector3 offset,
                                                     Vector3 rotationEuler)
    : InstalledItem(std::move(id), nullptr, root, offset, rotationEuler),
      _prefab(std::move(prefab)),
      _isPersistent(isPersistent) {}

void AddressablesInstalledItem::Setup() {
    _load = Assets::Current().LoadAsync<Template>(_prefab);
    // A load that is already done is spawned within Setup, so the item can be ready before Setup
    // returns.
    if (_load.IsDone())
        Spawn(_load.Result());
    else
        (void)SpawnWhenLoaded();
}

Task<> AddressablesInstalledItem::SpawnWhenLoaded() {
    const Ref<Template> source = co_await _load.GetTask();
    // Dispose can come while the load is awaited; the object would then be made for an item that
    // has been given up.
    if (!_isDisposed)
        Spawn(source);
}

void AddressablesInstalledItem::Spawn(const Ref<Template>& source) {
    // On a failed load, a missing template or a vanished socket point, Place is not reached: the
    // item stays unready and its callbacks stay queued until Dispose clears them.
    if (_load.Error()) {
        Log::Exception(_load.Error());
        return;
    }
    const Ref<SceneObject> root = Root();
    if (!source || !root)
        return;
    Place(source->Instantiate(root));
}

void AddressablesInstalledItem::Dispose() {
    // Raised before the load is let go, so that SpawnWhenLoaded finds it set whenever it resumes.
    _isDisposed = true;
    _load.Release();
    _load = {};
    InstalledItem::Dispose();
}

} // namespace TansyBrook
