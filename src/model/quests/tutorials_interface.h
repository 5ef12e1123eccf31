// What the features before the story ask of the tutorial; the story's tutorial controller binds it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "defs/quests/tutorial_def.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

/// The tutorial as the painting, the level, the library and the other features below the story see it.
class ITutorials : public virtual Object {
public:
    /// A tutorial is playing now.
    virtual bool IsPlaying() const = 0;
    /// A tutorial plays and its id is `id`.
    virtual bool CheckTutorialPlaying(std::string_view id) const = 0;
    /// A tutorial plays and its id is one of `ids`.
    virtual bool CheckTutorialPlaying(std::initializer_list<std::string_view> ids) const = 0;
    /// Starts the first tutorial that fits the placement; false when none does.
    virtual bool TryFindAndStartTutorial(TutorialPlacement placement) = 0;
};

} // namespace TansyBrook
