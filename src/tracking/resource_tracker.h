#pragma once

#include <string>

#include "core/operation_info.h"
#include "defs/records/resource_type.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAnalyticsService;

/// Reports every gain and spend of a resource, and gameplay energy filling up or running out.
class ResourceChangeAnalyticsController : public virtual Object {
    void Setup() override;
    void OnResourceChanged(const std::string& resource, int change, const AdditionalOperationInfo& info);
    void OnResourceBounds(ResourceType type, bool isFull, const AdditionalOperationInfo& info);

    LazyInject<IAnalyticsService> _analytics;
};

} // namespace TansyBrook
