// How a timeline from the content finds the objects of the loaded scene: scene objects register under a reference
// id, and the binder on a cutscene's director binds each track output of that name to the object.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/objects/event.h"

namespace Engine {
class PlayableDirector;
}

namespace TansyBrook {

class TimelineReference;

class TimelineReferenceManager final : public virtual Object {
public:
    /// Replaces an earlier reference of the id.
    void Register(const std::string& id, const Ref<TimelineReference>& reference);
    /// Raises its event also when the id was not there.
    void Unregister(const std::string& id);
    void UnregisterAll(const TimelineReference& reference);
    Ref<TimelineReference> Get(const std::string& id) const;
    std::vector<Ref<TimelineReference>> GetAll() const;

    Event<const std::string&> ReferenceRegistered;
    Event<const std::string&> ReferenceUnregistered;

private:
    std::map<std::string, Weak<TimelineReference>> _references;
};

/// Lists its object under its id while it lives.
class TimelineReference final : public Component {
public:
    const std::string& Id() const { return id; }
    /// Registers with this manager, unless it has already registered.
    void Construct(const Ref<TimelineReferenceManager>& manager);

    std::string id;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void EnsureInitialized(const Ref<TimelineReferenceManager>& manager);

    Weak<TimelineReferenceManager> _manager;
    bool _isInitialized = false;
};

/// On a cutscene's director: binds every track output to the object registered under the output's name, or to its
/// component of the kind the track wants, now for those registered and later for those that register afterwards. A
/// clip's exposed reference named after a registered id resolves to its object as well, where the director's own
/// `References` do not name one.
class TimelineReferenceBinder final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void BindAll();
    void Bind(const std::string& id);

    Weak<PlayableDirector> _director;
    Weak<TimelineReferenceManager> _manager;
};

} // namespace TansyBrook
