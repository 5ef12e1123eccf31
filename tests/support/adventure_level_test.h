#pragma once

#include <string>

#include "adventures/interactions/interactable.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "support/windows_test.h"

namespace TansyBrook {

class AdventureData;

/// A level object that stays on once used, as the quest objects do; its id is its object's name.
class LevelSwitch final : public Component, public IInteractable, public IActivatable {
public:
    Ref<Engine::SceneObject> SceneObject() const override { return Node(); }
    bool RequiresProximity() const override { return false; }
    bool IsInteractable() const override { return Usable; }
    void SetIsInteractable(bool usable) override { Usable = usable; }
    void Interact() override {
        IsOn = true;
        Interacted.Raise();
    }
    void OnClick() override { Clicked.Raise(); }
    std::string Id() const override { return Node()->Name(); }
    bool IsActivated() const override { return IsOn; }
    void SetActivated() override { IsOn = true; }

    bool IsOn = false;
    bool Usable = true;
};

/// A player inside the adventure "Brook" of `adventures` (the JSON of Defs/Adventures.json), whose level is the tree
/// `level` (a template's JSON with an AdventureLevel on its root) in a container of its own.
class AdventureLevelTest : public WindowsTest {
protected:
    AdventureLevelTest(std::string_view adventures, std::string_view level);
    ~AdventureLevelTest() override;

    Ref<SceneObject> Object(const std::string& name) const { return _root->Find(name); }
    /// Takes the level away, as unloading does.
    void TearDownLevel();

    Ref<AdventureData> Adventure;
    Ref<Container> Level;

private:
    Ref<SceneObject> _root;
};

} // namespace TansyBrook
