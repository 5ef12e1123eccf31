/*
 * Describes the linked and page view-models with their bases, and SceneObject and TemplatePath as
 * members.
 */
#include "binding/linked_context.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ISceneObjectLinkedContext, IContext) {
    PROPERTY(SceneObject);
}

DESCRIBE(IPageContext, ISceneObjectLinkedContext) {
    PROPERTY(TemplatePath);
}

DESCRIBE(BasePageContext, Context, IPageContext) {}

} // namespace TansyBrook
