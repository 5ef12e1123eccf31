#pragma once

#include <string>

#include "analytics/backends/backend_client.h"

namespace TansyBrook {

class CrashReportsSdk;

/// Tags crash reports with who was playing. A blank id is ignored, and so is any before the back end is ready.
class CrashReports : public BackendClient {
public:
    void SetUserId(const std::string& userId);
    void SetIdfa(const std::string& idfa);

private:
    void Setup() override { StartWhenReady(); }

    Inject<CrashReportsSdk> _sdk;
};

} // namespace TansyBrook
