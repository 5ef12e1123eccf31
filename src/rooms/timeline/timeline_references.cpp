/*
 * Connects timelines to scene objects through string ids. A TimelineReference registers itself
 * with the shared manager, which holds it weakly and raises an event for each registration. The
 * binder, once enabled, looks up what is already registered and then listens for that event, so
 * scene objects and cutscene may appear in either order. Both paths end in Bind, which does
 * nothing while the director, the manager or the reference is absent.
 */
#include "rooms/timeline/timeline_references.h"

#include <stdexcept>

#include "core/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

// Throws instead of returning null, so OnEnable can use the result unchecked; `who` only labels
// the message.
Ref<TimelineReferenceManager> FindManager(std::string_view who) {
    if (const auto manager = ServiceLocatorHack::TryResolve<TimelineReferenceManager>())
        return manager;
    throw std::runtime_error("[" + std::string(who) + "] Couldn't resolve [TimelineReferenceManager]");
}

void RequireId(const std::string* id) {
    if (!id)
        throw std::invalid_argument("id");
}

} // namespace

DESCRIBE(TimelineReferenceManager) {}

DESCRIBE(TimelineReference, Component) {
    FIELD(id);
}

DESCRIBE(TimelineReferenceBinder, Component) {}

void TimelineReferenceManager::Register(const std::string& id, const Ref<TimelineReference>& reference) {
    RequireId(&id);
    _references[id] = reference;
    // Raised after the entry is stored, because a listening binder calls Get with this id at once.
    ReferenceRegistered.Raise(id);
}

void TimelineReferenceManager::Unregister(const std::string& id) {
    RequireId(&id);
    _references.erase(id);
    ReferenceUnregistered.Raise(id);
}

void TimelineReferenceManager::UnregisterAll(const TimelineReference& reference) {
    // The ids are gathered first because Unregister erases from the map, which would invalidate
    // the iterator of a loop still running over it.
    std::vector<std::string> ids;
    for (const auto& [id, registered] : _references)
        if (Ref<TimelineReference>(registered).Get() == &reference)
            ids.push_back(id);
    for (const std::string& id : ids)
        Unregister(id);
}

Ref<TimelineReference> TimelineReferenceManager::Get(const std::string& id) const {
    const auto found = _references.find(id);
    return found == _references.end() ? nullptr : Ref<TimelineReference>(found->second);
}

std::vector<Ref<TimelineReference>> TimelineReferenceManager::GetAll() const {
    std::vector<Ref<TimelineReference>> all;
    for (const auto& [id, reference] : _references)
        if (const Ref<TimelineReference> alive = reference)
            all.push_back(alive);
    return all;
}

void TimelineReference::Construct(const Ref<TimelineReferenceManager>& manager) {
    EnsureInitialized(manager);
}

void TimelineReference::OnCreate() {
    EnsureInitialized(ServiceLocatorHack::TryResolve<TimelineReferenceManager>());
}

// Construct and OnCreate both lead here, and whichever comes first with a manager registers. The
// flag is set only at the end, so a call that throws for want of a manager leaves a later one free
// to try again. An empty id is never registered but still counts as initialized.
void TimelineReference::EnsureInitialized(const Ref<TimelineReferenceManager>& manager) {
    if (_isInitialized)
        return;
    if (!manager)
        throw std::runtime_error("[TimelineReference] Couldn't resolve [TimelineReferenceManager]");
    _manager = manager;
    if (!id.empty())
        manager->Register(id, Ref<TimelineReference>(this));
    _isInitialized = true;
}

void TimelineReference::OnDestroy() {
    if (const Ref<TimelineReferenceManager> manager = _manager; manager && !id.empty())
        manager->Unregister(id);
}

void TimelineReferenceBinder::OnEnable() {
    _director = Node()->GetComponent<PlayableDirector>();
    const Ref<TimelineReferenceManager> manager = FindManager("TimelineReferenceBinder");
    _manager = manager;
    // Both weak members must be set by now, as Bind reads them. The subscription that follows
    // covers only later registrations, so those already present are bound here.
    BindAll();
    manager->ReferenceRegistered.Subscribe(this, &TimelineReferenceBinder::Bind);
}

void TimelineReferenceBinder::OnDisable() {
    // Only the listening stops; bindings already made on the director stay.
    if (const Ref<TimelineReferenceManager> manager = _manager)
        manager->ReferenceRegistered.Unsubscribe(this, &TimelineReferenceBinder::Bind);
}

void TimelineReferenceBinder::BindAll() {
    const Ref<PlayableDirector> director = _director;
    if (!director)
        return;
    // Holds each name once, outputs first. Outputs Hero, Hero and Door with registered ids Door
    // and Lamp give Hero, Door, Lamp. Lamp matters although no output bears it, because Bind also
    // sets reference values for clips.
    std::vector<std::string> names;
    for (const PlayableDirector::Output& output : director->Outputs())
        if (std::ranges::find(names, output.Name) == names.end())
            names.push_back(output.Name);
    if (const Ref<TimelineReferenceManager> manager = _manager)
        for (const Ref<TimelineReference>& reference : manager->GetAll())
            if (std::ranges::find(names, reference->Id()) == names.end())
                names.push_back(reference->Id());
    for (const std::string& name : names)
        Bind(name);
}

void TimelineReferenceBinder::Bind(const std::string& id) {
    const Ref<PlayableDirector> director = _director;
    const Ref<TimelineReferenceManager> manager = _manager;
    if (!director || !manager)
        return;
    const Ref<TimelineReference> reference = manager->Get(id);
    if (!reference)
        return;
    // Several outputs may share the name, so the loop does not stop at the first match. Each gets
    // the object adapted to its own type, and keeps its present binding if Adapt yields nothing.
    for (const PlayableDirector::Output& output : director->Outputs()) {
        if (output.Name != id || !output.Type)
            continue;
        if (const Ref<Object> bound = ExposedReference::Adapt(Ref<Object>(reference->Node()), *output.Type))
            director->SetGenericBinding(output.Track, bound);
    }
    // A clip's exposed reference of the id finds the object too (a prop of the room that a tween moves), unless the
    // cutscene names an object of its own so.
    if (!director->References.Find(id))
        director->SetReferenceValue(id, Ref<Object>(reference->Node()));
}

} // namespace TansyBrook
