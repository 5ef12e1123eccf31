/*
 * Turns an effect's name into an instance, loading the template on first use. The blocking and the
 * awaiting path both end in Add, which files the name as pooled or shared, and later requests find
 * it there. Setup has to run before either, because the instances and pools are placed under the
 * root it makes.
 */
#include "camera/effects/effects_service.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

constexpr std::string_view EffectDirectory = "Effects";

std::runtime_error NotFound(const std::string& name) {
    return std::runtime_error(fmt::format("Effect '{}' not found", name));
}

void ReportDownload(const AssetHandle<Template>& handle, const std::string& name) {
    // Differing byte counts mean that part of the template still has to be downloaded. This is
    // only logged, and the load goes on.
    if (const DownloadStatus status = handle.GetDownloadStatus(); status.TotalBytes != status.DownloadedBytes)
        Log::Error("Effect not in cache: " + name, LogMessageImportance::Low);
}

} // namespace

Task<> EffectsService::PreheatAsync(std::string name, int count) {
    if (!IsReady(name)) {
        const AssetHandle<Template> handle = _assets->LoadAsync<Template>(TemplateKey(name));
        ReportDownload(handle, name);
        const Ref<Template> source = co_await handle.GetTask();
        // Another request may have got there in the meantime.
        if (!IsReady(name))
            Add(name, source);
    }
    // A shared effect has no pool, so the count does not matter to it.
    if (const auto pool = _pooledEffects.find(name); pool != _pooledEffects.end())
        pool->second->EnsureAllocated(count);
}

void EffectsService::Setup() {
    _effectsRoot = SceneObject::Create("[Effects]", nullptr, &*_container);
}

Ref<Effect> EffectsService::GetInternal(const std::string& name) {
    if (!IsReady(name)) {
        const AssetHandle<Template> handle = _assets->LoadNow<Template>(TemplateKey(name));
        ReportDownload(handle, name);
        Add(name, handle.GetTask().Result());
    }
    const auto pool = _pooledEffects.find(name);
    // A shared effect is returned without Initialize. It therefore has no pool, and its removal
    // just hides it.
    if (pool == _pooledEffects.end())
        return _sharedEffects.at(name);
    const Ref<Effect> effect = pool->second->GetInstance();
    effect->Initialize(pool->second, this);
    return effect;
}

bool EffectsService::IsReady(const std::string& name) const {
    const auto shared = _sharedEffects.find(name);
    // A shared instance is held weakly, so a name whose instance was destroyed counts as not ready
    // and is loaded again.
    return _pooledEffects.contains(name) || (shared != _sharedEffects.end() && shared->second);
}

std::string EffectsService::TemplateKey(const std::string& name) const {
    // The name as given wins over the one in the folder: "Spark" is tried before "Effects/Spark".
    for (const std::string& key : {name, fmt::format("{}/{}", EffectDirectory, name)}) {
        if (_assets->Exists<Template>(key))
            return key;
    }
    throw NotFound(name);
}

void EffectsService::Add(const std::string& name, const Ref<Template>& source) {
    // The first instance tells which kind of effect this is.
    const Ref<SceneObject> node = source->Instantiate(_effectsRoot);
    const Ref<Effect> effect = node->GetComponent<Effect>();
    if (effect && effect->Type == EffectType::Shared) {
        effect->Release();
        _sharedEffects[name] = effect;
    } else if (effect && effect->Type == EffectType::Pooled) {
        const auto pool = New<EffectPool>(source, SceneObject::Create(name, _effectsRoot));
        // The instance made to learn the type goes to the new pool instead of being wasted.
        pool->Release(effect);
        _pooledEffects[name] = pool;
    } else {
        // The rejected instance is taken away before the throw and the name enters neither map, so
        // a later request loads the template again.
        node->SetActive(false);
        node->Destroy();
        if (!effect)
            throw NotFound(name);
        throw std::out_of_range(fmt::format("Effect '{}' is neither pooled nor shared", name));
    }
}

void InstallEffects(Container& container) {
    container.Bind<EffectsService>().As<IEffectsService>();
}

} // namespace TansyBrook
