#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "rooms/views/slot_view.h"

namespace TansyBrook {

struct StringColorPair {
    /// An item id.
    std::string Key;
    Engine::Color Color = Engine::Color::White();
};

struct StringTexturePair {
    std::string Key;
    Ref<Engine::Texture> Texture;
};

/// Tints a renderer by the item that a slot shows: a wall that takes the colour of the chosen paint.
class ChangeColorOnItemChange final : public Component {
public:
    Weak<SlotView> slotView;
    std::vector<StringColorPair> colors;
    Weak<Renderer> meshRenderer;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnItemChanged(const std::string& itemId);
};

/// Gives a renderer the picture listed for the item that a slot shows.
class ChangeTextureOnItemChange final : public Component {
public:
    Weak<SlotView> slotView;
    std::vector<StringTexturePair> textures;
    Weak<Renderer> meshRenderer;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnItemChanged(const std::string& itemId);
};

} // namespace TansyBrook
