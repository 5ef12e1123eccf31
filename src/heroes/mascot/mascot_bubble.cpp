/*
 * Switches the bubble between its normal and mirrored drawings and carries one piece of extra
 * content between their places. SetActive settles the content first, dropping or making it, then
 * leaves drawing and placement to SetMirrored, which can also be called alone to turn a bubble
 * already shown.
 */
#include "heroes/mascot/mascot_bubble.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(MascotBubble, Component) {
    FIELD(NormalBubble);
    FIELD(MirroredBubble);
    FIELD(NormalExtraPlace);
    FIELD(MirroredExtraPlace);
}

void MascotBubble::SetActive(bool isActive, bool isMirrored, const Ref<Template>& extraContentPrefab) {
    if (_extraContentPrefab && _extraContentPrefab != extraContentPrefab) {
        if (const Ref<SceneObject> content = _extraContent)
            content->Destroy();
        _extraContent = {};
        _extraContentPrefab = nullptr;
    }
    Node()->SetActive(isActive);
    if (!isActive) {
        if (const Ref<SceneObject> normal = NormalBubble)
            normal->SetActive(false);
        if (const Ref<SceneObject> mirrored = MirroredBubble)
            mirrored->SetActive(false);
        return;
    }
    // Content of another template is gone by now, so a template still held is the one asked for
    // and its content is reused.
    if (extraContentPrefab && !_extraContentPrefab) {
        _extraContent = extraContentPrefab->Instantiate(NormalExtraPlace);
        _extraContentPrefab = extraContentPrefab;
    }
    SetMirrored(isMirrored);
}

void MascotBubble::SetMirrored(bool isMirrored) {
    if (const Ref<SceneObject> normal = NormalBubble)
        normal->SetActive(!isMirrored);
    if (const Ref<SceneObject> mirrored = MirroredBubble)
        mirrored->SetActive(isMirrored);
    const Ref<SceneObject> content = _extraContent;
    const Ref<SceneObject> place = isMirrored ? MirroredExtraPlace : NormalExtraPlace;
    // New content starts in the normal place, so a mirrored bubble moves it here straight after it
    // is made.
    if (content && place && Ref<SceneObject>(content->Parent()) != place)
        content->SetParent(place, true);
}

} // namespace TansyBrook
