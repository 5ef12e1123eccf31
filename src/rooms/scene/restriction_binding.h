// Scene objects that show the game's progress by a list of restrictions written into them: they switch an object, an
// animator flag, a pair of objects or a material by whether the list passes. All of them look again whenever a slot
// gets an item.
#pragma once

#include <optional>
#include <string>

#include "defs/restriction_def.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Container;
class Material;
class Renderer;
class SceneObject;
} // namespace Engine

namespace TansyBrook {

class RestrictionBindingsUpdater;

class RestrictionBinding : public Component {
public:
    /// Every live binding, oldest first.
    static const std::vector<Weak<RestrictionBinding>>& Bindings();
    /// Looks again at every binding; one whose value has not changed applies nothing.
    static void UpdateAll();
    static void Register(const Ref<RestrictionBinding>& binding);
    static void Unregister(const Ref<RestrictionBinding>& binding);

    /// Applies the value when it differs from the last one, or always when forced. A faulty list throws here.
    void UpdateRestriction(bool force = false);

    /// The JSON of an array of restrictions; an empty array passes.
    std::string Restriction = "[]";
    bool Invert = false;

protected:
    virtual void ApplyNewValue(bool value) = 0;
    void OnCreate() override;
    void OnStart() override { UpdateRestriction(); }
    void OnDestroy() override { Unregister(this); }

private:
    /// Made with the first binding, to tell them all of each installed item.
    Inject<RestrictionBindingsUpdater> _updater;
    std::optional<RestrictionList> _cachedRestriction;
    std::optional<bool> _lastValue;
};

/// Its own object is active exactly while the list passes.
class ActiveRestrictionBinding final : public RestrictionBinding {
protected:
    void ApplyNewValue(bool value) override;
};

/// A boolean parameter of the animator on its object; applied again each time it is enabled.
class AnimatorRestrictionBinding final : public RestrictionBinding {
public:
    std::string Parameter;

protected:
    void ApplyNewValue(bool value) override;
    void OnCreate() override;
    void OnEnable() override { UpdateRestriction(true); }

private:
    Weak<Animator> _animator;
};

/// Shows one of two objects.
class SwitchActiveRestrictionBinding final : public RestrictionBinding {
public:
    Weak<SceneObject> TrueObject;
    Weak<SceneObject> FalseObject;

protected:
    void ApplyNewValue(bool value) override;
};

/// Draws the renderer on its object with one of two materials.
class SwitchMaterialRestrictionBinding final : public RestrictionBinding {
public:
    Ref<Material> TrueMaterial;
    Ref<Material> FalseMaterial;

protected:
    void ApplyNewValue(bool value) override;
    void OnCreate() override;

private:
    Weak<Renderer> _renderer;
};

/// What the rooms' scenes need: the bindings look again after every installed slot item.
void InstallRoomScene(Container& container);

} // namespace TansyBrook
