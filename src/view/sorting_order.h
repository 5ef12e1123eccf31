#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class Renderer;
}

namespace TansyBrook {

/// Gives the renderer on its own object a sorting order.
class InstallSortingOrder : public Component {
public:
    int SortingOrder = 0;

private:
    void OnCreate() override;
};

/// Gives several renderers one sorting order.
class SetSortingOrder : public Component {
public:
    void Apply();

    int SortingOrder = 0;
    std::vector<Weak<Renderer>> Renderers;

private:
    void OnCreate() override { Apply(); }
};

} // namespace TansyBrook
