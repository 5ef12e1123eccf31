#pragma once

#include <map>
#include <string>

#include "camera/effects/effect.h"
#include "core/logging/log.h"

namespace Engine {
class Assets;
}

namespace TansyBrook {

/// Hands out effects by name: the key of a template, or its key within the folder "Effects".
class IEffectsService : public virtual Object {
public:
    /// An activated instance. Throws when there is no such effect, or it is not a T.
    template <class T = Effect>
    Ref<T> Get(const std::string& name) {
        return Activated<T>(GetInternal(name), name);
    }
    /// Like Get without blocking the frame; a failure is logged and gives none.
    template <class T = Effect>
    Task<Ref<T>> GetAsync(std::string name) {
        try {
            co_await PreheatAsync(name, 1);
            co_return Get<T>(name);
        } catch (const OperationCancelled&) {
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        co_return nullptr;
    }
    /// Loads the template and, for a pooled effect, makes sure of `count` free instances.
    virtual Task<> PreheatAsync(std::string name, int count) = 0;

protected:
    /// An instance that may still be hidden.
    virtual Ref<Effect> GetInternal(const std::string& name) = 0;

private:
    template <class T>
    static Ref<T> Activated(const Ref<Effect>& effect, const std::string& name) {
        if (!effect.Is<T>()) {
            if (effect->Type == EffectType::Pooled)
                effect->RemoveImmediate();
            throw std::logic_error("Effect '" + name + "' is not of the class " + ShortTypeName(typeid(T)));
        }
        effect->Activate();
        return effect.As<T>();
    }
};

/// Keeps a pool or one shared instance for each name, under the scene object "[Effects]".
class EffectsService final : public IEffectsService {
public:
    Task<> PreheatAsync(std::string name, int count) override;

private:
    void Setup() override;
    Ref<Effect> GetInternal(const std::string& name) override;
    bool IsReady(const std::string& name) const;
    std::string TemplateKey(const std::string& name) const;
    void Add(const std::string& name, const Ref<Template>& source);

    Inject<Assets> _assets;
    Inject<Container> _container;
    Weak<SceneObject> _effectsRoot;
    std::map<std::string, Weak<Effect>> _sharedEffects;
    std::map<std::string, Ref<EffectPool>> _pooledEffects;
};

void InstallEffects(Container& container);

} // namespace TansyBrook
