/*
 * Changes the colour or texture of a renderer when a slot reports a new item, by looking the
 * item's id up in a list of pairs. Both components subscribe to the slot view's event when created
 * and leave it when destroyed, and the event handler is the one place where they touch the
 * renderer. The two helpers hide the differences between renderer kinds from the handlers.
 */
#include "rooms/effects/item_change_reactions.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/render/cut_out.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(StringColorPair) {
    FIELD(Key);
    FIELD(Color);
}
DESCRIBE(StringTexturePair) {
    FIELD(Key);
    FIELD(Texture);
}
DESCRIBE(ChangeColorOnItemChange, Component) {
    FIELD(slotView);
    FIELD(colors);
    FIELD(meshRenderer);
}
DESCRIBE(ChangeTextureOnItemChange, Component) {
    FIELD(slotView);
    FIELD(textures);
    FIELD(meshRenderer);
}

namespace {

/// The pictures' own colour where the renderer has one, else the colour its material is drawn with.
void SetColor(Renderer& renderer, Color color) {
    if (auto* paper = dynamic_cast<PaperRenderer*>(&renderer))
        paper->Color = color;
    else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer))
        sprite->Color = color;
    else
        renderer.Values.SetColor("_Color", color);
}

// A sprite renderer has no case of its own here, unlike in SetColor: it takes the texture as a
// material value, like a plain renderer.
void SetTexture(Renderer& renderer, const Ref<Texture>& texture) {
    if (auto* paper = dynamic_cast<PaperRenderer*>(&renderer)) {
        // Cleared so that the renderer does not hold on to an earlier sprite beside the new
        // texture.
        paper->Sprite = nullptr;
        paper->Texture = texture;
    } else {
        renderer.Values.SetTexture("_MainTex", texture);
    }
}

} // namespace

void ChangeColorOnItemChange::OnCreate() {
    if (slotView)
        slotView->ItemChanged().Subscribe(this, &ChangeColorOnItemChange::OnItemChanged);
}

// The slot view is held weakly and may be gone before this component; then there is no event left
// to leave.
void ChangeColorOnItemChange::OnDestroy() {
    if (slotView)
        slotView->ItemChanged().Unsubscribe(this, &ChangeColorOnItemChange::OnItemChanged);
}

void ChangeColorOnItemChange::OnItemChanged(const std::string& itemId) {
    // The match is exact and the first pair wins, so a later pair with the same key has no effect.
    // An empty id is looked up like any other.
    const auto pair = std::ranges::find(colors, itemId, &StringColorPair::Key);
    // An item without a pair leaves the renderer with the colour of the item before it.
    if (pair == colors.end()) {
        Log::Error("Can't find color for item " + itemId);
        return;
    }
    SetColor(*meshRenderer, pair->Color);
}

void ChangeTextureOnItemChange::OnCreate() {
    if (slotView)
        slotView->ItemChanged().Subscribe(this, &ChangeTextureOnItemChange::OnItemChanged);
}

void ChangeTextureOnItemChange::OnDestroy() {
    if (slotView)
        slotView->ItemChanged().Unsubscribe(this, &ChangeTextureOnItemChange::OnItemChanged);
}

void ChangeTextureOnItemChange::OnItemChanged(const std::string& itemId) {
    const auto pair = std::ranges::find(textures, itemId, &StringTexturePair::Key);
    // As with colours, the last texture stays when the id is not listed.
    if (pair == textures.end()) {
        Log::Error("Can't find texture for image " + itemId);
        return;
    }
    SetTexture(*meshRenderer, pair->Texture);
}

} // namespace TansyBrook
