// What a level hint points at, and the hinters that find it for each kind of objective condition.
#pragma once

#include <optional>

#include "defs/restriction_def.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

class AdventureCharacterController;
class AdventureData;
class CharacterInputProcessor;
class TileFogSystem;
class AdventureLevel;
class AdventureLevelAreas;
class IInteractable;
class ObjectiveHintSystem;

/// A point of the level to show, and how.
struct AdventureHintData {
    /// None, shown neither way.
    AdventureHintData() = default;
    /// Shown with the pointer and the camera.
    explicit AdventureHintData(const Ref<SceneObject>& target) : Target(target), ShowPointer(true), Focus(true) {}
    AdventureHintData(const Ref<SceneObject>& target, bool focus, bool showPointer)
        : Target(target), ShowPointer(showPointer), Focus(focus) {}

    Weak<SceneObject> Target;
    /// The pointer over the target and the dotted path to it.
    bool ShowPointer = false;
    /// The camera goes to the target.
    bool Focus = false;
};

enum class HinterType : int32_t {
    InteractHint = 0,
    AdventureItemsHint = 1,
    UnlockAreaHint = 2,
    UnlockObjectHint = 3,
    QuestHint = 4,
};

/// Finds the target of one kind of condition; this base finds none.
class BaseRestrictionHint : public virtual Object {
public:
    /// None when the condition is not of its kind or nothing in the level advances it.
    virtual std::optional<AdventureHintData> FindHintTarget(const Ref<RestrictionDef>& restriction);

    /// The object's custom pivot when it has one, else the object itself.
    static Ref<SceneObject> GetObjectHintPoint(const Ref<SceneObject>& object);
    /// The position is fogged, or the fog is not laid yet; never without fog.
    static bool IsInFog(const Ref<TileFogSystem>& fog, Vector3 position);
};

/// An activatable object with the condition's id; a quest object that is ready is also tapped for the player.
class InteractHint final : public BaseRestrictionHint {
public:
    std::optional<AdventureHintData> FindHintTarget(const Ref<RestrictionDef>& restriction) override;

private:
    /// Whether the object is a quest object that can be used now, where the player sees it and the character can go.
    bool IsReadyQuestObject(const Ref<IInteractable>& object) const;

    Inject<AdventureLevel> _level;
    OptionalInject<AdventureCharacterController> _character;
    OptionalInject<CharacterInputProcessor> _input;
    OptionalInject<TileFogSystem> _fog;
};

/// The best object whose reward gives the item the condition asks for.
class AdventureItemsHint final : public BaseRestrictionHint {
public:
    std::optional<AdventureHintData> FindHintTarget(const Ref<RestrictionDef>& restriction) override;

private:
    Inject<AdventureLevel> _level;
    OptionalInject<AdventureCharacterController> _character;
    OptionalInject<CharacterInputProcessor> _input;
    OptionalInject<TileFogSystem> _fog;
};

/// The tile of the condition's area nearest to the character.
class UnlockAreaHint final : public BaseRestrictionHint {
public:
    std::optional<AdventureHintData> FindHintTarget(const Ref<RestrictionDef>& restriction) override;

private:
    Inject<AdventureLevelAreas> _areas;
    OptionalInject<AdventureCharacterController> _character;
};

/// The interactable object whose name is the condition's id.
class UnlockObjectHint final : public BaseRestrictionHint {
public:
    std::optional<AdventureHintData> FindHintTarget(const Ref<RestrictionDef>& restriction) override;

private:
    Inject<AdventureLevel> _level;
};

/// The first objective of the condition's quest that has a hint.
class QuestHint final : public BaseRestrictionHint {
public:
    std::optional<AdventureHintData> FindHintTarget(const Ref<RestrictionDef>& restriction) override;

private:
    Inject<AdventureData> _adventure;
    Inject<ObjectiveHintSystem> _hintSystem;
};

/// Makes the hinter of a kind in the level's container; an unknown kind gets the base, which finds nothing.
class RestrictionHintersFactory final : public virtual Object {
public:
    Ref<BaseRestrictionHint> Create(HinterType type);

private:
    Inject<Container> _container;
};

} // namespace TansyBrook
