// The mascot's speech bubble: a drawing for each way the mascot faces, and a place in each for extra content such as
// a picture.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

class MascotBubble final : public Component {
public:
    /// Shows or hides the bubble. Extra content of another template goes first; the given one is made once and kept
    /// while the same template is asked for. Hiding with no template therefore removes the content.
    void SetActive(bool isActive, bool isMirrored, const Ref<Template>& extraContentPrefab);
    /// The drawing for that way, with the extra content moved into its place.
    void SetMirrored(bool isMirrored);

    /// The extra content shown now, if any.
    Ref<SceneObject> ExtraContent() const { return _extraContent; }

    Weak<SceneObject> NormalBubble;
    Weak<SceneObject> MirroredBubble;
    Weak<SceneObject> NormalExtraPlace;
    Weak<SceneObject> MirroredExtraPlace;

private:
    Ref<Template> _extraContentPrefab;
    Weak<SceneObject> _extraContent;
};

} // namespace TansyBrook
