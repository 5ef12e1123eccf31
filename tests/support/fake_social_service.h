/*
 * Plays a sign-in provider whose outcome the test decides. SignIn only counts the attempt and
 * keeps its callbacks, until Succeed or Fail calls one of them. A non-empty user id is what counts
 * as signed in, and the name and address are made from it.
 */
#pragma once

#include <string>

#include "services/social/social_service.h"

namespace TansyBrook {

/// A provider whose attempts wait until the test answers them.
class FakeSocialService final : public ISocialService {
public:
    explicit FakeSocialService(std::string id) : _id(std::move(id)) {}

    std::string Id() const override { return _id; }
    std::string UserId() const override { return _userId; }
    std::string UserName() const override { return _userId.empty() ? "" : "Name of " + _userId; }
    std::string Email() const override { return _userId.empty() ? "" : _userId + "@example.com"; }
    void SignIn(Callback<void()> onSuccess, Callback<void()> onFail) override {
        ++SignIns;
        _onSuccess = std::move(onSuccess);
        _onFail = std::move(onFail);
    }
    void SignOut() override {
        ++SignOuts;
        _userId.clear();
    }
    bool IsSignedIn() const override { return !_userId.empty(); }
    bool IsEnabled() const override { return true; }

    void Succeed(std::string userId) {
        _userId = std::move(userId);
        // The id is already set, so the callback sees a signed-in service. The slot is emptied
        // before the call, so a SignIn made from inside the callback keeps its new callbacks.
        std::exchange(_onSuccess, nullptr)();
    }
    void Fail() { std::exchange(_onFail, nullptr)(); }

    int SignIns = 0;
    int SignOuts = 0;

private:
    std::string _id;
    std::string _userId;
    Callback<void()> _onSuccess;
    Callback<void()> _onFail;
};

} // namespace TansyBrook
