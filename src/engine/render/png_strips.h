#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/values/math.h"

namespace Engine {

/// Takes whole rows of a picture, from row `bottom` upwards.
using StripReceiver = std::function<void(int bottom, std::span<const Color32> rows)>;

/// Decodes a PNG file a few rows at a time, which spares the time and the memory that a whole copy of a large picture
/// takes. Throws when the file is damaged, by when some strips may have been handed over.
void DecodePngInStrips(std::string_view bytes, const StripReceiver& receive);

/// The file with a PNG of the picture's halved level carried inside it, in a chunk of its own before the end, which
/// other readers pass over. A window that shows the picture at half its size then inflates only that.
std::string WithHalvedLevel(std::string_view bytes, std::string_view halved);

/// The PNG of the halved level that the file carries, or nothing.
std::string_view HalvedLevelOf(std::string_view bytes);

/// Throws unless the file is complete and its checksums hold. It decodes nothing, so it is quick.
void CheckPngIsWhole(std::string_view bytes);

} // namespace Engine
