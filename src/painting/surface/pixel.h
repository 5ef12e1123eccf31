#pragma once

#include <vector>

#include "catalogue/pictures/pixel_save.h"
#include "ui/elements/element.h"

namespace TansyBrook {

/// The side of a Pixel that tutorials address, as "Segment/17". It stands apart so that the cell's own Id is a number.
class PixelElement : public IElement {
public:
    std::string Id() const final;

private:
    friend class Pixel;

    PixelElement() = default;
};

/// One paintable cell of a picture. Only the surface that owns it changes it.
class Pixel final : public PixelSave, public PixelElement, public IClickable, public ILockable {
public:
    using PixelSave::Id;
    static constexpr std::string_view Name = "Pixel";

    Pixel(int id, Vector2Int position, Engine::Color color) : PixelSave{.Id = id, .Position = position}, Color(color) {}

    bool HaveColor(Engine::Color color) const;
    bool HaveColor(int colorId) const { return ColorId == colorId; }

    PixelSave Save() const { return *this; }
    void Restore(const PixelSave& save) { PixelSave::operator=(save); }
    /// Without the locks and the subscribers.
    Ref<Pixel> Clone() const;

    /// Locks nest, so each needs its own unlock.
    void SetLocked(bool locked) override { _locks += locked ? 1 : -1; }
    bool IsLocked() const override { return _locks > 0; }
    void Click() override { OnClick.Raise(); }

    /// The colour it is meant to get.
    const Engine::Color Color;

private:
    int _locks = 0;
};

/// A batch for painting. A tool that keeps one and clears it between batches allocates nothing.
template <class T>
using ElementsBuffer = std::vector<Ref<T>>;

using PixelList = ElementsBuffer<Pixel>;

} // namespace TansyBrook
