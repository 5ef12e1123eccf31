/*
 * Empties a kept view, but leaves its totals of copies and fills.
 */
#include "engine/render/kept_view.h"

#include "engine/render/render_texture.h"

namespace Engine {

void KeptView::Release() {
    _key = {};
    _spare = {};
    _pixels = nullptr;
    _still = _held = false;
    _changes = _resting = 0;
}

} // namespace Engine
