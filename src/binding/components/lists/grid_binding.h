#pragma once

#include "binding/components/lists/collection_binding.h"

namespace TansyBrook {

/// An active element for each item, under its own node and in the collection's order. A layout group beside it
/// arranges them.
class GridBinding : public ElementsBinding {
protected:
    Ref<SceneObject> MakeElement(int index, const Ref<IContext>& item) override;
};

} // namespace TansyBrook
