#pragma once

#include <string>

#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

/// One outside account the player can sign in with. The user's fields read empty while nobody is signed in. A sign-in
/// ends in exactly one of its two callbacks; a provider's failure is logged and reaches the caller only as `onFail`.
class ISocialService : public virtual Object {
public:
    /// Fixed: the controller files the service under it, and analytics names the network by it.
    virtual std::string Id() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string Email() const = 0;
    /// Throws when a user is signed in already.
    virtual void SignIn(Callback<void()> onSuccess, Callback<void()> onFail) = 0;
    virtual void SignOut() = 0;
    /// The user id is not empty.
    virtual bool IsSignedIn() const = 0;
    virtual bool IsEnabled() const = 0;
};

/// Keeps the signed-in user of another service in the stored settings, under "<prefix>.SocialUserId" and its two
/// neighbours, so that a sign-in outlives the run without asking the provider again.
class CachingSocialService final : public ISocialService {
public:
    CachingSocialService(std::string prefix, Ref<ISocialService> socialService)
        : SocialService(std::move(socialService)), Prefix(std::move(prefix)) {}

    std::string Id() const override;
    std::string UserId() const override;
    std::string UserName() const override;
    std::string Email() const override;
    void SignIn(Callback<void()> onSuccess, Callback<void()> onFail) override;
    /// Leaves the stored name and e-mail for the next sign-in to overwrite.
    void SignOut() override;
    bool IsSignedIn() const override;
    bool IsEnabled() const override;

    const Ref<ISocialService> SocialService;
    const std::string Prefix;

private:
    void Store(const std::string& userId, const std::string& userName, const std::string& email);
    std::string Read(const char* suffix) const;

    Inject<StoredSettings> _settings;
};

/// A provider's service that keeps the signed-in user in memory only.
class InMemorySocialService : public ISocialService {
public:
    std::string UserId() const override { return _userId; }
    std::string UserName() const override { return _userName; }
    std::string Email() const override { return _email; }
    bool IsSignedIn() const override { return !_userId.empty(); }

protected:
    void SetUser(std::string userId, std::string userName, std::string email) {
        _userId = std::move(userId);
        _userName = std::move(userName);
        _email = std::move(email);
    }
    void ThrowIfSignedIn(const char* message = "User already signed in") const;
    void ThrowIfSignedOut() const;

    std::string _userId;
    std::string _userName;
    std::string _email;
};

/// Knows nobody and can sign nobody in: for a build without accounts.
class DummySocialService final : public ISocialService {
public:
    std::string Id() const override { return "Dummy"; }
    std::string UserId() const override { return {}; }
    std::string UserName() const override { return {}; }
    std::string Email() const override { return {}; }
    void SignIn(Callback<void()>, Callback<void()> onFail) override { onFail(); }
    void SignOut() override {}
    bool IsSignedIn() const override { return false; }
    bool IsEnabled() const override { return false; }
};

/// A service of its own user, for runs on a developer's machine: signs in at once as "UserName_<id>".
class MockSocialService final : public InMemorySocialService {
public:
    static constexpr const char* UserNameFormat = "UserName_{0}";
    static constexpr const char* EmailFormat = "user{0}@example.com";

    explicit MockSocialService(std::string userId = "12345", bool canBeUsed = true)
        : _configuredUserId(std::move(userId)), _canBeUsed(canBeUsed) {}

    std::string Id() const override { return "Mock"; }
    void SignIn(Callback<void()> onSuccess, Callback<void()> onFail) override;
    /// Forgets the id and the name; the e-mail stays.
    void SignOut() override;
    bool IsEnabled() const override { return _canBeUsed; }

private:
    std::string _configuredUserId;
    bool _canBeUsed;
};

} // namespace TansyBrook
