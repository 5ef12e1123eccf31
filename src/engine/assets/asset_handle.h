#pragma once

#include "runtime/tasks/task.h"

#include <functional>

namespace Engine {

/// An asset that is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class OperationStatus { None, Succeeded, Failed };

struct DownloadStatus {
    int64_t TotalBytes = 0;
    int64_t DownloadedBytes = 0;
};

/// One load in progress or done, shared by the copies of its handle.
class AssetOperation : public virtual Object {
public:
    /// Makes the asset, from its file's bytes if they have been read ahead.
    using Maker = std::function<Ref<Object>(std::optional<std::string> bytes)>;

    explicit AssetOperation(Maker make) : _make(std::move(make)) {}

    /// Makes the asset unless that has been tried, and resumes those who wait. A failure is kept, not thrown.
    void Finish(std::optional<std::string> bytes = {});
    /// Lets go of the asset; those who still wait see a cancellation.
    void Release();
    /// Ends with the load and fails as it does.
    Task<> UntilDone();

    OperationStatus Status() const;
    const Ref<Object>& Asset() const { return _asset; }
    std::exception_ptr Error() const { return _error; }

    DownloadStatus Download;

private:
    Maker _make;
    Ref<Object> _asset;
    std::exception_ptr _error;
    TaskSource<> _done;
};

/// An asynchronous load. It keeps its asset loaded until it is released or its last copy is gone.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(Ref<AssetOperation> operation) : _operation(std::move(operation)) {}

    /// False for an empty handle and, in every copy, after Release.
    bool IsValid() const { return static_cast<bool>(_operation); }
    OperationStatus Status() const { return _operation->Status(); }
    bool IsDone() const { return Status() != OperationStatus::None; }
    /// Empty unless the load has succeeded.
    Ref<T> Result() const { return _operation->Asset().template As<T>(); }
    std::exception_ptr Error() const { return _operation->Error(); }
    DownloadStatus GetDownloadStatus() const { return _operation->Download; }

    /// Finishes the load now. Throws its AssetError.
    Ref<T> WaitForCompletion() const {
        _operation->Finish();
        if (Error())
            std::rethrow_exception(Error());
        return Result();
    }
    /// The asset once it is there. Fails with the load's AssetError.
    Task<Ref<T>> GetTask() const { return Await(_operation); }
    void Release() const {
        if (_operation)
            _operation->Release();
    }

    bool operator==(const AssetHandle& other) const { return _operation.Identity() == other._operation.Identity(); }

private:
    static Task<Ref<T>> Await(Ref<AssetOperation> operation) {
        co_await operation->UntilDone();
        if (!operation)
            throw OperationCancelled();
        co_return operation->Asset().template As<T>();
    }

    Ref<AssetOperation> _operation;
};

} // namespace Engine
