/*
 * Runs a load's maker at most once, keeps its asset or its exception, and resumes those who wait
 * on the load.
 */
#include "engine/assets/asset_handle.h"

namespace Engine {

void AssetOperation::Finish(std::optional<std::string> bytes) {
    // Emptied before the call, so a repeated or nested Finish, or one that comes after Release,
    // does nothing.
    const Maker make = std::exchange(_make, nullptr);
    if (!make)
        return;
    try {
        _asset = make(std::move(bytes));
    } catch (...) {
        _error = std::current_exception();
    }
    _done.SetResult();
}

void AssetOperation::Release() {
    _make = nullptr;
    _asset = nullptr;
    MarkDestroyed();
    _done.SetCancelled();
}

Task<> AssetOperation::UntilDone() {
    co_await _done.GetTask();
    if (_error)
        std::rethrow_exception(_error);
}

OperationStatus AssetOperation::Status() const {
    return _error ? OperationStatus::Failed : _done.IsCompleted() ? OperationStatus::Succeeded : OperationStatus::None;
}

} // namespace Engine
