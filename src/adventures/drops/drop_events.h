// What a drop shows: some icons flying from a point of the level to their place on the adventure screen.
#pragma once

#include <functional>
#include <string>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook {

class ItemData;

class DropEventData : public virtual Object {
public:
    /// How many icons fly.
    int Amount = 0;
    /// Where they start, in the world.
    Vector3 WorldPosition;
    std::string IconPath;
    /// Once every icon has arrived; may be empty.
    std::function<void()> OnCompleteCallback;

    /// None when the sprite does not exist.
    virtual Ref<Engine::Sprite> LoadIcon() const = 0;
};

/// A resource that flies to the anchor of its bar or button.
class ResourceDropEventData final : public DropEventData {
public:
    Ref<Engine::Sprite> LoadIcon() const override;

    /// The id of the TweenTarget where the icon lands.
    std::string TweenTarget;
};

/// Adventure items that fly to their slot of the items panel.
class ItemDropEventData final : public DropEventData {
public:
    /// Takes the icon from the item; no completion.
    ItemDropEventData(Ref<TansyBrook::ItemData> item, int amount, Vector3 worldPosition);

    Ref<Engine::Sprite> LoadIcon() const override;

    Ref<TansyBrook::ItemData> ItemData;
};

} // namespace TansyBrook
