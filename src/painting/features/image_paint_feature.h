#pragma once

#include "painting/surface/pixel.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class IImagePlacement;
class IPaintingBuff;
class PixelImageView;

/// Something that reacts to painted cells, whatever painted them, for as long as a picture is open.
class ImagePaintFeature : public virtual Object {
public:
    /// Winds up when the picture is complete.
    virtual Task<> FinishAsync() = 0;
    virtual bool CanHandleBuff(const IPaintingBuff& buff) const = 0;
    virtual void Buff(const Ref<IPaintingBuff>& buff) = 0;
    void Dispose() override;

protected:
    ImagePaintFeature(const Ref<PixelImageView>& imageView, const Ref<IImagePlacement>& placement);
    virtual void OnPaint(const PixelList& pixels) = 0;

    const Weak<PixelImageView> ImageView;
    const Weak<IImagePlacement> ImagePlacement;
};

} // namespace TansyBrook
