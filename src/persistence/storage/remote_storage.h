#pragma once

#include <string>
#include <string_view>

#include "runtime/objects/event.h"

namespace TansyBrook {

/// A place away from the device for one file of the player's.
class IRemoteStorageService : public virtual Object {
public:
    /// Shown to the player as the storage id.
    virtual std::string Location() const = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void UploadData(std::string_view bytes, Callback<void()> onSuccess, Callback<void()> onFailure) = 0;
    virtual void DownloadData(Callback<void(std::string)> onSuccess, Callback<void()> onFailure) = 0;
};

/// The game has no such place: uploads are accepted and dropped, and there is never anything to download.
class DummyStorageService final : public IRemoteStorageService {
public:
    std::string Location() const override { return "-"; }
    void SetUserId(std::string_view) override {}
    void UploadData(std::string_view, Callback<void()> onSuccess, Callback<void()>) override { onSuccess(); }
    void DownloadData(Callback<void(std::string)>, Callback<void()> onFailure) override { onFailure(); }
};

} // namespace TansyBrook
