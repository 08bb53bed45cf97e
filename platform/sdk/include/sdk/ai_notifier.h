// Notifications: the record of ("AI Notifier", "AI Notify") messages.
#pragma once
#include <sdk/sp_basic.h>

typedef struct _t_AINotifierOpaque* AINotifierHandle;

constexpr const char* kCallerAINotify = "AI Notifier";
constexpr const char* kSelectorAINotify = "AI Notify";
constexpr const char* kAIApplicationStartedNotifier = "AI Application Started Notifier";
constexpr const char* kAIApplicationShutdownNotifier = "AI Application Shutdown Notifier";

struct AINotifierMessage {
    SPMessageData d;
    AINotifierHandle notifier;   // the subscriber's notifier that fired
    const char* type;            // the host name of the notifier, NUL-terminated
    void* notifyData;            // notifier-specific data, or null
};
static_assert(offsetof(AINotifierMessage, notifier) == 32);
static_assert(offsetof(AINotifierMessage, type) == 40);
