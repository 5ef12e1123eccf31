#pragma once

#include <string>

#include "defs/remote/remote_config.h"

namespace TansyBrook {

/// Downloads the data, for the CSV provider, from an address of its own.
class URLRemoteConfigLoader : public IRemoteConfigLoader {
public:
    explicit URLRemoteConfigLoader(std::string url) : _url(std::move(url)) {}

    Task<std::string> LoadAsync() override;

private:
    std::string _url;
};

} // namespace TansyBrook
