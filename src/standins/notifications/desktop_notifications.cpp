/*
 * Shows desktop notifications through libnotify, which is loaded at run time so that the program
 * also starts where it is not installed. Open loads the library, finds its functions and asks for
 * a notification service, and gives null with a reason when one of these fails. Show hands a
 * notification to the desktop and keeps it; a click reaches its handler only while Poll runs
 * GLib's events, on the thread that calls Poll.
 */
#include "standins/notifications/desktop_notifications.h"

#include <dlfcn.h>

#include "runtime/objects/console.h"

namespace TansyBrook {

namespace {

// The few entry points of libnotify, GLib and GObject that are used, with their C signatures.
using ActionCallback = void (*)(void* notification, char* action, void* userData);
using FreeFunction = void (*)(void* data);

struct ClickHandler {
    std::function<void()> OnClick;
};

// Called from GLib's C code, which a C++ exception must not unwind through, hence the guard around
// the handler. An empty OnClick is allowed and makes the click do nothing.
void OnAction(void*, char*, void* userData) {
    Console::Guard([&] {
        if (const auto handler = static_cast<ClickHandler*>(userData); handler->OnClick)
            handler->OnClick();
    });
}

// GLib calls this when it drops the action, which ends the handler's life together with its
// notification.
void FreeHandler(void* userData) {
    delete static_cast<ClickHandler*>(userData);
}

} // namespace

// The loaded library and the functions found in it. The pointers are valid only while Handle is
// open, so this object must outlive every call through them.
struct DesktopNotifications::Library {
    void* Handle = nullptr;
    int (*Init)(const char* appName) = nullptr;
    void (*Uninit)() = nullptr;
    int (*GetServerInfo)(char** name, char** vendor, char** version, char** specVersion) = nullptr;
    void* (*New)(const char* summary, const char* body, const char* icon) = nullptr;
    void (*AddAction)(void* notification, const char* action, const char* label, ActionCallback callback,
                      void* userData, FreeFunction freeFunction) = nullptr;
    int (*ShowNotification)(void* notification, void** error) = nullptr;
    void (*Unref)(void* object) = nullptr;
    void (*Free)(void* memory) = nullptr;
    int (*Iterate)(void* context, int mayBlock) = nullptr;

    ~Library() {
        if (Handle)
            dlclose(Handle);
    }

    template <class T>
    bool Find(T& function, const char* name) {
        // dlsym on a handle also searches the libraries it depends on, which is how the GLib and
        // GObject functions are found through libnotify's handle.
        function = reinterpret_cast<T>(dlsym(Handle, name));
        return function != nullptr;
    }
};

std::unique_ptr<DesktopNotifications> DesktopNotifications::Open(const std::string& appName, std::string& whyNot) {
    auto library = std::make_unique<Library>();
    // RTLD_NOW makes a library with unresolved functions fail here and not at a later call;
    // RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded afterwards.
    library->Handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library->Handle) {
        whyNot = "libnotify is not installed";
        return nullptr;
    }
    const bool found = library->Find(library->Init, "notify_init") && library->Find(library->Uninit, "notify_uninit") &&
                       library->Find(library->GetServerInfo, "notify_get_server_info") &&
                       library->Find(library->New, "notify_notification_new") &&
                       library->Find(library->AddAction, "notify_notification_add_action") &&
                       library->Find(library->ShowNotification, "notify_notification_show") &&
                       library->Find(library->Unref, "g_object_unref") && library->Find(library->Free, "g_free") &&
                       library->Find(library->Iterate, "g_main_context_iteration");
    if (!found) {
        whyNot = "libnotify lacks a function it should have";
        return nullptr;
    }
    if (!library->Init(appName.c_str())) {
        whyNot = "libnotify could not start";
        return nullptr;
    }
    char* name = nullptr;
    char* vendor = nullptr;
    char* version = nullptr;
    char* specVersion = nullptr;
    // Init succeeds without a running notification service, so this question to the service is
    // what shows whether there is one.
    if (!library->GetServerInfo(&name, &vendor, &version, &specVersion)) {
        // No DesktopNotifications exists yet whose destructor would undo Init, so it is undone
        // here.
        library->Uninit();
        whyNot = "the desktop has no notification service";
        return nullptr;
    }
    // The four texts were allocated for the caller by GLib and go back through g_free.
    for (char* text : {name, vendor, version, specVersion})
        library->Free(text);
    return std::unique_ptr<DesktopNotifications>(new DesktopNotifications(std::move(library)));
}

DesktopNotifications::DesktopNotifications(std::unique_ptr<Library> library) : _library(std::move(library)) {}

// The notifications are released before Uninit, and the library is closed last, when the member
// _library is destroyed after this body.
DesktopNotifications::~DesktopNotifications() {
    for (void* notification : _shown)
        _library->Unref(notification);
    _library->Uninit();
}

bool DesktopNotifications::Show(const std::string& title, const std::string& text, std::function<void()> onClick) {
    void* notification = _library->New(title.c_str(), text.c_str(), nullptr);
    if (!notification)
        return false;
    // "default" is the action of a click on the notification itself.
    _library->AddAction(notification, "default", "Open", &OnAction, new ClickHandler{std::move(onClick)}, &FreeHandler);
    if (!_library->ShowNotification(notification, nullptr)) {
        // Dropping this reference also frees the ClickHandler through FreeHandler, so it must not
        // be deleted here as well.
        _library->Unref(notification);
        return false;
    }
    // The reference is kept until the destructor, because a click can only be reported to a
    // notification object that still exists.
    _shown.push_back(notification);
    return true;
}

void DesktopNotifications::Poll() {
    // The null context is GLib's default one, and 0 forbids waiting. Each round returns nonzero if
    // it handled something, so the loop ends as soon as nothing is ready.
    while (_library->Iterate(nullptr, 0)) {
    }
}

} // namespace TansyBrook
