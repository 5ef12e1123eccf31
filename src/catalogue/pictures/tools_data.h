#pragma once

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// Where a pet stands in its run over a picture.
struct PetToolData {
    bool IsToolActive() const { return PaintedSegmentsCount > 0; }
    void Reset() { *this = {}; }

    int PaintedSegmentsCount = 0;
    int LastPixelId = 0;
};

struct BrushToolData {
    bool IsToolEnabled() const { return PixelsLeft > 0; }
    void Reset() { *this = {}; }

    /// The cells that the present charge still paints.
    int PixelsLeft = 0;
};

struct ToolsDataSave {
    bool HaveAnyData() const { return Cat.IsToolActive() || Dog.IsToolActive() || Brush.IsToolEnabled(); }

    PetToolData Cat;
    PetToolData Dog;
    BrushToolData Brush;
};

/// The state of the tools on one picture, shared between the picture and the tools at work.
class ToolsData : public virtual Object, public ToolsDataSave {
public:
    ToolsDataSave Save() const { return *this; }
    void Restore(const ToolsDataSave& save) { ToolsDataSave::operator=(save); }
};

} // namespace TansyBrook
