#pragma once

#include <functional>

#include "runtime/types/container.h"

namespace TansyBrook {

/// Makes windows through the container that made the service, passing the caller's arguments to the constructor.
class IWindowsService : public virtual Object {
public:
    template <class T, class... Args>
    Ref<T> GetScreen(Args&&... args) {
        return Maker()->Create<T>(std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    Ref<T> GetScreenSync(Args&&... args) {
        return GetScreen<T>(std::forward<Args>(args)...);
    }
    /// Makes a new window at each call.
    template <class T, class... Args>
    std::function<Ref<T>()> GetScreenFunc(Args... args) {
        return [service = Weak(this), args...] { return service->template GetScreen<T>(args...); };
    }

private:
    virtual Ref<Container> Maker() const = 0;
};

class WindowsService final : public IWindowsService {
    Ref<Container> Maker() const override { return _container; }

    Inject<Container> _container;
};

} // namespace TansyBrook
