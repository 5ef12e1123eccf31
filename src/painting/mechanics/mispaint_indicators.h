#pragma once

#include "defs/painting/core_mechanic_def.h"
#include "painting/mechanics/core_mechanic.h"
#include "painting/surface/paint_context.h"
#include "painting/surface/pixel.h"

namespace TansyBrook {

class IEffectsService;

struct MispaintIndicatorCoreMechanicDef final : CoreMechanicDef {
    Ref<ICoreMechanic> ResolveController(Container& container) const override;
};

struct MispaintIndicatorConfigDef final : CoreMechanicConfigDef {
    bool ShowOnNotPainted = true;
    bool ShowOnPainted = true;
};

/// Answers a wrong colour from the finger with a cross, a red vignette and a tick, once a frame at most.
class MispaintIndicatorCoreMechanicController final : public CoreMechanicBase {
    void OnBaseConfigDefChanged() override;
    void OnInitialize() override;
    void OnReset() override;
    void OnTick() override;
    void OnMispaint(PaintContext context, bool isShown);

    Inject<IEffectsService> _effects;
    Ref<MispaintIndicatorConfigDef> _config;
    Vector2 _lastPointerWorldPosition{0};
    bool _mispaintDetected = false;
};

struct MispaintIndicatorStreakCoreMechanicDef : CoreMechanicDef {
    Ref<ICoreMechanic> ResolveController(Container& container) const override;
};

struct MispaintIndicatorStreakConfigDef final : CoreMechanicConfigDef {
    /// "Acivte" in JSON.
    bool IsActive = true;
    /// The wrong cells in a row that a drag may paint.
    int MaxErrorsStreak = 0;
};

/// Stops a drag from painting once it has gone wrong for too many cells in a row.
class MispaintIndicatorStreakCoreMechanicController final : public CoreMechanicBase {
    void OnBaseConfigDefChanged() override;
    void OnInitialize() override;
    void OnReset() override;
    void OnContinueAfterFailure() override { ForgetErrors(); }
    void CountErrors(const PixelList& pixels);
    void ForgetErrors() { _errorsStreak = 0; }
    void StopCounting();

    Inject<IEffectsService> _effects;
    Ref<MispaintIndicatorStreakConfigDef> _config;
    int _errorsStreak = 0;
    bool _isCounting = false;
};

} // namespace TansyBrook
