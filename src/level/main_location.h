#pragma once

#include "runtime/tasks/task.h"

namespace TansyBrook {

/// The story's world as a picture sees it: put away while the picture is painted, and brought back after it.
class IMainLocation : public virtual Object {
public:
    /// Removes the heroes and the rooms and switches the world off.
    virtual Task<> UnloadAsync() = 0;
    /// Binds the rooms of the current scene again and switches the world on.
    virtual Task<> LoadAsync() = 0;
    /// The camera's little jump that greets the player back.
    virtual void ShakeCamera() = 0;
};

} // namespace TansyBrook
