// Notifications: the record of ("AI Notifier", "AI Notify") messages and "AI Notifier
// Suite" 4, through which a plug-in subscribes to a host notifier by its name.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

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
static_assert(offsetof(AINotifierMessage, notifyData) == 48);
static_assert(sizeof(AINotifierMessage) == 56);

constexpr const char* kAINotifierSuite = "AI Notifier Suite";
constexpr std::int32_t kAINotifierSuiteVersion = 4;

// Function table of "AI Notifier Suite" 4. A new notifier is active. Names cross in the
// platform encoding; the text handed out stays valid while the application lives.
struct AINotifierSuite {
    // 1st entry: subscribes the plug-in to the host notifier `type` under its own `name`.
    AIErr (*AddNotifier)(SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier);
    // 2nd entry: the name given when the notifier was added.
    AIErr (*GetNotifierName)(AINotifierHandle notifier, const char** name);
    // 3rd entry: the host notifier name it listens to.
    AIErr (*GetNotifierType)(AINotifierHandle notifier, const char** type);
    // 4th entry: whether the host delivers its notifications.
    AIErr (*IsNotifierActive)(AINotifierHandle notifier, AIBoolean* active);
    // 5th entry: switches delivery on or off.
    AIErr (*SetNotifierActive)(AINotifierHandle notifier, AIBoolean active);
};
static_assert(offsetof(AINotifierSuite, AddNotifier) == 0);
static_assert(offsetof(AINotifierSuite, GetNotifierName) == 1 * sizeof(void*));
static_assert(offsetof(AINotifierSuite, GetNotifierType) == 2 * sizeof(void*));
static_assert(offsetof(AINotifierSuite, IsNotifierActive) == 3 * sizeof(void*));
static_assert(offsetof(AINotifierSuite, SetNotifierActive) == 4 * sizeof(void*));

extern AINotifierSuite* sAINotifier;
