#pragma once

#include <cstdint>
#include <vector>

#include "core/utils/flags.h"
#include "engine/scene/component.h"

namespace TansyBrook {

/// The groups in which the world's objects are shown and hidden; a state is a union of them.
enum class SceneVisibilityCategory : int32_t {
    None = 0,
    All = -1,
    /// The markers over the world: pins, bubbles.
    WorldUi = 1,
    Visitors = 2,
};

template <>
inline constexpr bool IsFlags<SceneVisibilityCategory> = true;

class SceneVisibilityComponent;

/// Shows and hides the world's objects by category, all at once; each change can be taken back with Revert.
class SceneVisibilityManager final : public virtual Object {
public:
    /// Shows or hides the component's object by the current state at once.
    void Register(const Ref<SceneVisibilityComponent>& component);
    void Unregister(const Ref<SceneVisibilityComponent>& component);

    /// Remembers the state, then shows the categories as well.
    void SetVisible(SceneVisibilityCategory categories);
    /// Remembers the state, then hides the categories.
    void SetInvisible(SceneVisibilityCategory categories);
    /// Goes back to the state before the last SetVisible or SetInvisible; nothing when there was none.
    void Revert();
    /// Makes the state current and forgets nothing.
    void SetNewState(SceneVisibilityCategory state);
    SceneVisibilityCategory GetVisibleCategories() const { return _currentState; }

private:
    void Show(SceneVisibilityComponent& component) const;

    std::vector<Weak<SceneVisibilityComponent>> _components;
    std::vector<SceneVisibilityCategory> _history;
    SceneVisibilityCategory _currentState = SceneVisibilityCategory::All;
};

/// Puts its object in categories of the world: it is shown exactly while all of them are visible.
class SceneVisibilityComponent final : public Component {
public:
    /// None: always shown.
    SceneVisibilityCategory Category = SceneVisibilityCategory::None;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Weak<SceneVisibilityManager> _manager;
};

void InstallSceneVisibility(Container& container);

} // namespace TansyBrook
