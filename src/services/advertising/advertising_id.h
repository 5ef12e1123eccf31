/*
 * Offers the advertising id as a task behind one interface, so callers await it alike whether it
 * comes from the SDK or is a fixed text.
 */
#pragma once

#include <string>

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdvertisingIdSdk;

class IAdvertisingIdProvider : public virtual Object {
public:
    virtual Task<std::string> GetAdvertisingIdAsync() = 0;
};

/// The device's id, as the attribution SDK reports it.
class AttributionAdvertisingIdProvider final : public IAdvertisingIdProvider {
public:
    Task<std::string> GetAdvertisingIdAsync() override;

private:
    Inject<AdvertisingIdSdk> _sdk;
};

class MockAdvertisingIdProvider : public IAdvertisingIdProvider {
public:
    explicit MockAdvertisingIdProvider(std::string id) : _id(std::move(id)) {}
    // Needs no waiting: the task is made from the id given at construction.
    Task<std::string> GetAdvertisingIdAsync() override { return TaskFromResult(_id); }

private:
    std::string _id;
};

/// For a platform without advertising ids.
class DummyAdvertisingIdProvider final : public MockAdvertisingIdProvider {
public:
    // Callers get the text "None", not an empty string, so a test for emptiness does not detect
    // the missing id.
    DummyAdvertisingIdProvider() : MockAdvertisingIdProvider("None") {}
};

void InstallAdvertisingId(Container& container);

} // namespace TansyBrook
