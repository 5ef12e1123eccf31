#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"
#include "core/operation_info.h"
#include "defs/records/booster_type.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAnalyticsService;
struct BoosterDef;

struct BoosterSave {
    BoosterType Type{};
    int Amount = 0;
};

/// The stock of one booster, as tools and rewards see it.
class IBoosterData : public virtual Object {
public:
    virtual Ref<BoosterDef> Def() const = 0;
    virtual int Amount() const = 0;
    /// Changes the stock, which may go below 0, and reports it to analytics.
    virtual void Add(int change, const AdditionalOperationInfo& info) = 0;
    /// Does the same once the info's context is known; until then the stock stays as it is.
    virtual Task<> Add(int change, AdditionalOperationInfo info, Task<std::string> pendingContext) = 0;

    /// Raised whenever the stock is set, even to what it was.
    Event<> OnAmountChanged;
};

class BoosterData : public Context, public IBoosterData {
public:
    explicit BoosterData(Ref<BoosterDef> def) : _def(std::move(def)) {}

    Ref<BoosterDef> Def() const override { return _def; }
    int Amount() const override { return AmountProperty->GetValue(); }
    void SetAmount(int amount);
    void Add(int change, const AdditionalOperationInfo& info) override;
    Task<> Add(int change, AdditionalOperationInfo info, Task<std::string> pendingContext) override;

    BoosterSave Save() const;
    void Restore(const BoosterSave& save) { SetAmount(save.Amount); }
    std::string ToString() const override;

    const Ref<Property<int>> AmountProperty = New<Property<int>>();

private:
    LazyInject<IAnalyticsService> _analytics;
    Ref<BoosterDef> _def;
};

} // namespace TansyBrook
