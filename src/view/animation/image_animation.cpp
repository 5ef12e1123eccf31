/*
 * Picks a sprite from the time since the component was enabled, so a slow frame skips sprites and
 * the animation keeps its pace. OnEnable shows the first sprite and sets _shown; until then Update
 * does nothing. After that the image is touched only when the index changes.
 */
#include "view/animation/image_animation.h"

#include "engine/animation/animation_curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(AnimationPlayMode, Once, Loop, PingPong);

DESCRIBE(ImageAnimation, Component) {
    FIELD(Sprites);
    FIELD(FramesPerSecond);
    FIELD(Mode);
}

void ImageAnimation::OnEnable() {
    _shown.reset();
    if (Mode < AnimationPlayMode::Once || Mode > AnimationPlayMode::PingPong)
        throw std::out_of_range("ImageAnimation has an unknown Mode");
    if (Sprites.empty())
        return;
    Node()->GetComponent<Image>()->SetSprite(Sprites.front());
    _startTime = Time::Now();
    _shown = 0;
}

void ImageAnimation::Update() {
    if (!_shown || Sprites.empty() || FramesPerSecond <= 0)
        return;
    const int64_t frame =
        FrameAfter(static_cast<int64_t>((Time::Now() - _startTime + TimeTolerance) * FramesPerSecond));
    if (std::exchange(_shown, frame) != frame)
        Node()->GetComponent<Image>()->SetSprite(Sprites[frame]);
}

int64_t ImageAnimation::FrameAfter(int64_t steps) const {
    const int64_t last = std::ssize(Sprites) - 1;
    // A single sprite has to leave here, since `2 * last` would be a zero divisor below.
    if (Mode == AnimationPlayMode::Once || last == 0)
        return std::min(steps, last);
    // PingPong doesn't repeat the end sprites: four of them give 0, 1, 2, 3, 2, 1, 0. At step 4, 4
    // % 6 - 3 is 1, and 3 - 1 gives 2.
    return Mode == AnimationPlayMode::Loop ? steps % (last + 1) : last - std::abs(steps % (2 * last) - last);
}

} // namespace TansyBrook
