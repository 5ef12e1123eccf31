// The steps of the timed events and the offers, for the queues of features that come before the scheduler; the offers
// bind it.
#pragma once

#include <string>

#include "core/queues/async_initialization_task.h"
#include "runtime/types/container.h"

namespace TansyBrook {

class IEventsSteps : public virtual Object {
public:
    /// Brings the adventure events and then the timed events up to date. Made in `container`.
    virtual Ref<AsyncInitializationTask> UpdateEvents(Container& container) const = 0;
    /// Shows, one after another, the due offers of the placement. Made in `container`.
    virtual Ref<AsyncInitializationTask> ShowOffers(Container& container, std::string placement) const = 0;
};

} // namespace TansyBrook
