// The objects of an adventure level that the player can use: those the character walks to, the quest objects among
// them (a bridge to mend, a chest), the ones used where they stand, and a level-editing aid.
#pragma once

#include <string>

#include "adventures/interactions/interactable.h"
#include "engine/scene/component.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class AdventureData;
class QuestObjectData;

/// An object that the character walks up to before using it.
class CharacterInteractionObject : public Component, public IInteractable {
public:
    Ref<Engine::SceneObject> SceneObject() const override;
    bool RequiresProximity() const override { return true; }
    bool IsInteractable() const override { return _isInteractable; }
    void SetIsInteractable(bool isInteractable) override { _isInteractable = isInteractable; }
    /// When interactable: what using the object does, then Interacted.
    void Interact() override;
    /// When interactable: Clicked.
    void OnClick() override;

    /// Where the character stands to use the object: its world position, moved by the offset when that is asked for.
    Vector3 InteractionPoint() const;

    /// What using the object does.
    virtual void InteractAction() = 0;

    bool UseCustomInteractionPoint = false;
    Vector3 CustomInteractionPointOffset{0};

private:
    bool _isInteractable = true;
};

/// Marks a quest object that is used on the tap itself, without the bubble that asks first.
class SkipActivationHud final : public Component {};

/// A quest object of the level: tied by its name to a quest object of the adventure, it is used once and stays used.
class ActivatableQuestObject : public CharacterInteractionObject, public IActivatable {
public:
    /// The object's name.
    std::string Id() const override;
    bool IsActivated() const override { return _activation.IsCompleted(); }
    /// Resolves the activation; once is enough.
    void SetActivated() override;
    /// Ends once the object is activated, at once when it is already.
    Task<> IfActivated() const { return _activation.GetTask(); }

    /// Finds the object's data among the adventure's quest objects; none when no definition has its name.
    void Construct(const Ref<AdventureData>& adventure);
    /// The object's data of the current adventure; none when no quest object has its name.
    const Ref<QuestObjectData>& Data() const { return _data; }
    /// It carries SkipActivationHud.
    bool IsSkippingHUD() const;
    /// Activates the object, once.
    void InteractAction() override;

private:
    TaskSource<> _activation;
    Ref<QuestObjectData> _data;
};

/// A quest object that is mended: its broken look gives way to the built one, with the building effects when the
/// player mends it and without them when the mended state comes back from a save.
class BuildQuestObject final : public ActivatableQuestObject {
    DESCRIBED(BuildQuestObject);

public:
    /// Shows the built look and hides the broken one for true, the reverse for false; either may be missing.
    void SetBuilt(bool isBuilt);
    void SetActivated() override;
    /// Mends the object with its building effects, and activates it.
    void InteractAction() override;

protected:
    void OnCreate() override;

private:
    Weak<Engine::SceneObject> broken;
    Weak<Engine::SceneObject> built;
};

/// A quest object that opens as a chest: its reward shows in the chest window, and it is activated once that closes.
/// Its closed look gives way to the open one when it is activated, also when that comes back from a save.
class ChestObject final : public ActivatableQuestObject {
    DESCRIBED(ChestObject);

public:
    /// Its reward has been paid; it is counted as used from now on, though it is activated only when its window
    /// closes.
    void SetRewardApplied() { _isRewardApplied = true; }
    bool IsUsed() const override { return IsActivated() || _isRewardApplied; }
    void SetActivated() override;

private:
    void ShowOpened(bool isOpened);
    void OnCreate() override;

    /// Either may be missing.
    Weak<Engine::SceneObject> closed;
    Weak<Engine::SceneObject> opened;
    bool _isRewardApplied = false;
};

/// An object used where it stands, without the character walking there; the dynamite objects are of this kind.
class LevelInteractableObject : public Component, public IInteractable, public IActivatable {
public:
    Ref<Engine::SceneObject> SceneObject() const override;
    bool RequiresProximity() const override { return false; }
    bool IsInteractable() const override { return _isInteractable; }
    void SetIsInteractable(bool isInteractable) override { _isInteractable = isInteractable; }
    void Interact() override;
    void OnClick() override;

    /// The object's name.
    std::string Id() const override;
    bool IsActivated() const override { return _activation.IsCompleted(); }
    void SetActivated() override;
    Task<> IfActivated() const { return _activation.GetTask(); }

    virtual void InteractAction() = 0;

private:
    TaskSource<> _activation;
    bool _isInteractable = true;
};

/// A level-editing aid: tells in the log that it was tapped or used.
class DebugInteractionObject final : public Component, public IInteractable {
public:
    Ref<Engine::SceneObject> SceneObject() const override;
    bool RequiresProximity() const override { return true; }
    /// The flag, while the component runs.
    bool IsInteractable() const override { return Interactable && IsRunning(); }
    void SetIsInteractable(bool isInteractable) override { Interactable = isInteractable; }
    void Interact() override;
    void OnClick() override;

    bool Interactable = true;
};

} // namespace TansyBrook
