#pragma once

#include <string>
#include <vector>

#include "runtime/tasks/task.h"

namespace TansyBrook {

class ILocalizationService;

/// Finds text tables and hands them to the localisation service in order.
class ILocalizationLoader : public virtual Object {
public:
    virtual Task<> LoadAsync(Ref<ILocalizationService> service) = 0;
    /// For callers that do not wait: a failure is logged, and then `onComplete` is not called.
    Task<> Load(Ref<ILocalizationService> service, Callback<void()> onComplete);

protected:
    virtual void OnLoadFailed(const Ref<ILocalizationService>&) {}
};

/// The tables of one folder of the built-in content.
class ResourceLocalizationLoader final : public ILocalizationLoader {
public:
    explicit ResourceLocalizationLoader(std::string directoryPath) : _directoryPath(std::move(directoryPath)) {}

    Task<> LoadAsync(Ref<ILocalizationService> service) override;

private:
    std::string _directoryPath;
};

/// The tables that carry a label, which may have to be downloaded; when they cannot be had, those of the fallback.
class ContentBundleLocalizationLoader final : public ILocalizationLoader {
public:
    explicit ContentBundleLocalizationLoader(std::string label, Ref<ILocalizationLoader> fallbackLoader = nullptr)
        : _label(std::move(label)), _fallbackLoader(std::move(fallbackLoader)) {}

    Task<> LoadAsync(Ref<ILocalizationService> service) override;

private:
    void OnLoadFailed(const Ref<ILocalizationService>& service) override { LoadFallback(service); }
    Task<> LoadFallback(Ref<ILocalizationService> service);

    std::string _label;
    Ref<ILocalizationLoader> _fallbackLoader;
};

/// Several loaders, one after the other. The first failure is logged and ends it.
class CompositeLocalizationLoader final : public ILocalizationLoader {
public:
    explicit CompositeLocalizationLoader(std::vector<Ref<ILocalizationLoader>> loaders)
        : _loaders(std::move(loaders)) {}

    Task<> LoadAsync(Ref<ILocalizationService> service) override;

private:
    std::vector<Ref<ILocalizationLoader>> _loaders;
};

} // namespace TansyBrook
