#pragma once

#include <map>

#include "defs/value_def.h"
#include "painting/features/drop_resource_view.h"
#include "painting/features/image_paint_feature.h"
#include "painting/view/pixel_image_controller.h"

namespace TansyBrook {

struct GoldMultiplierBuff;

/// Marks a cell that hides gold, for whoever inspects the scene.
struct DropDebugMarker final : Component {
    explicit DropDebugMarker(Ref<TansyBrook::Pixel> pixel) : Pixel(std::move(pixel)) {}

    const Ref<TansyBrook::Pixel> Pixel;
};

/// Hides the gold of the picture's reward in unpainted cells, from which it pops out as coins. The coins are only a
/// show: the gold is paid with the reward, whether or not they are picked up.
class DropGoldFeature final : public ImagePaintFeature, public PixelImageController::IAnyActionEventHandler {
public:
    DropGoldFeature(const Ref<PixelImageView>& imageView, const Ref<IImagePlacement>& placement,
                    const Ref<PixelImageController>& controller);

    /// Collects the coins that are left, one after another.
    Task<> FinishAsync() override;
    bool CanHandleBuff(const IPaintingBuff& buff) const override;
    void Buff(const Ref<IPaintingBuff>& buff) override;
    PixelImageController::AnyActionEventData HandleAnyAction(const Ref<PointerEventData>& event) override;
    void Dispose() override;

private:
    struct Cache {
        int Gold = 0;
        Weak<SceneObject> Marker;
    };

    void Setup() override;
    void OnPaint(const PixelList& pixels) override;
    void Redistribute();
    void Distribute(int gold, PixelList candidates);
    int Hide(int gold, const Ref<Pixel>& pixel);
    void Drop(int gold, Vector3 worldPosition);
    Vector3 CenterOf(const Pixel& pixel) const;
    DropResourceView::Collected ReturnToPool();

    Inject<Container> _container;
    Weak<PixelImageController> _controller;
    IntDef _coinsOnScreenLimit;
    FloatDef _exceededCoinsDelay;
    int _baseGold = 0;
    Ref<GoldMultiplierBuff> _buff;
    /// By cell id.
    std::map<int, Cache> _caches;
    Weak<SceneObject> _root;
    Ref<TemplateInstancesPool<DropResourceView>> _coins;
};

} // namespace TansyBrook
