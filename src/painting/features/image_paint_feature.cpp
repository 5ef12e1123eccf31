/*
 * Passes the painted cells of an image view on to the feature's OnPaint, from construction until
 * Dispose, which allows for a view that has gone first.
 */
#include "painting/features/image_paint_feature.h"

#include "painting/surface/pixel_image_view.h"

namespace TansyBrook {

ImagePaintFeature::ImagePaintFeature(const Ref<PixelImageView>& imageView, const Ref<IImagePlacement>& placement)
    : ImageView(imageView), ImagePlacement(placement) {
    ImageView->OnFragmentPainted.Subscribe(this, [this](const PixelList& pixels, PaintContext) { OnPaint(pixels); });
}

void ImagePaintFeature::Dispose() {
    if (ImageView)
        ImageView->OnFragmentPainted.UnsubscribeAll(this);
}

} // namespace TansyBrook
