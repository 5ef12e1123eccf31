// What the flows before the heroes ask of the guide character drawn over the screens; the mascot binds it.
#pragma once

#include <optional>
#include <string>

#include "runtime/objects/object.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"

namespace Engine {
class SceneObject;
class Template;
} // namespace Engine

namespace TansyBrook {

/// Who appears as the mascot.
enum class MascotType { YoungTansy = 0, Tansy = 1, Cat = 2 };

enum class MascotAnimationType { Clapping = 0, Basic = 1, Joy = 2, Talking = 3 };

/// Where the mascot stands. The value also tells the character's animator which way to come in.
enum class MascotAlignment {
    Left = -1,
    Center = 0,
    LeftQuarter = 1,
    LeftUp = 2,
    Right = 3,
    RightQuarter = 4,
    /// At the bottom corners, sunk below the edge so that only the head and shoulders are in sight, with the bubble
    /// low: for a lesson that points at the middle of the screen.
    LeftDown = 5,
    RightDown = 6,
    /// Above LeftUp, close to the left edge, its bubble over the top bar.
    LeftHigh = 7,
    /// On the right, standing in the rooms under the counters and the widgets, its bubble over the rooms: for a line
    /// spoken over the main screen, clear of its buttons at the top and at the bottom, or over the ravine's level.
    RightMiddle = 8,
    /// Deeper below the bottom edge than LeftDown, little more than the head in sight, the bubble close above the
    /// bottom: for a window whose rows fill the screen down to its lowest buttons.
    LeftUnder = 9
};

/// The one guide character of the run.
class IMascot : public virtual Object {
public:
    /// Ends once the character has come in; without a mirroring it keeps the way it faced.
    virtual Task<> ShowAsync(MascotType mascotType, MascotAnimationType animationType, MascotAlignment alignment,
                             std::optional<bool> mirrorX = {}) = 0;
    /// ShowAsync, not waited for.
    virtual void Show(MascotType mascotType, MascotAnimationType animationType, MascotAlignment alignment,
                      std::optional<bool> mirrorX = {}) = 0;
    /// Ends once the character has gone; a hidden one stays as it is.
    virtual Task<> HideAsync() = 0;
    /// Starts it leaving, without waiting; a hidden one stays as it is.
    virtual void Hide() = 0;
    /// An empty text stops the speech and closes the bubble; otherwise the text is shown in it, with the extra content
    /// when there is a template. Not waited for.
    virtual void Say(std::string text, std::optional<bool> mirrorX = {},
                     Ref<Engine::Template> extraContentPrefab = {}) = 0;
    /// The current character plays another animation. Fails without a shown mascot.
    virtual Task<> PlayAnimationAsync(MascotAnimationType animationType, CancellationToken token = {}) = 0;
    /// A piece of interface in the mascot's canvas; whoever made it destroys it.
    virtual Ref<Engine::SceneObject> CreateWidget(const Ref<Engine::Template>& prefab) = 0;
};

} // namespace TansyBrook
