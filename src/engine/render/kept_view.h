// A view of the screen kept while it holds still, so that a still view costs one copy instead of its draws.
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/objects/object.h"

namespace Engine {

class RenderTexture;

/// What a view drew, kept for the frames that draw it the same way. RenderDevice::DrawKept takes the view's draws down
/// instead of carrying them out, together with everything their pixels depend on (programs, uniforms, textures' stamps,
/// triangles, clears and the viewport). When all of that is as it was in the frame before, the view's pixels come from
/// a texture of its size; the texture is filled the second frame in a row that the view holds still, so a view that
/// changes in every frame is drawn straight into the frame, as it would be without one, and after a few such frames
/// its key is not taken down for a while.
class KeptView {
public:
    /// How many frames took the view from what it holds, and how many times that was drawn.
    int Copies() const { return _copies; }
    int Fills() const { return _fills; }
    /// Whether it holds the pixels of a view, a texture of the view's size.
    bool HoldsPixels() const { return _pixels != nullptr; }
    /// Lets go of what it holds, for a view that is not drawn for a while: the next frame that draws the view draws it
    /// as a changed one.
    void Release();

private:
    friend class RenderDevice;

    /// What the last frame's draws depended on.
    std::vector<std::byte> _key;
    /// A key's room, kept for the next frame's: a frame's key is large.
    std::vector<std::byte> _spare;
    Ref<RenderTexture> _pixels;
    /// Whether the last two frames drew it the same way.
    bool _still = false;
    /// Whether `_pixels` holds what the draws of `_key` draw.
    bool _held = false;
    /// Frames in a row that drew it differently from the frame before.
    int _changes = 0;
    /// Frames left in which it is drawn without its key being taken down.
    int _resting = 0;
    int _copies = 0;
    int _fills = 0;
};

} // namespace Engine
