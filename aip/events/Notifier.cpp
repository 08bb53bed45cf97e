#include "aip/events/Notifier.h"

#include "aip/BasePlugin.h"
#include "aip/text/HostText.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"

namespace zel::aip {

namespace {

// The suite, acquired on first use; null when the host refuses it or after shutdown.
AINotifierSuite* notifierSuite() {
    return Suite::ensure(kAINotifierSuite, kAINotifierSuiteVersion, &sAINotifier) ? sAINotifier : nullptr;
}

std::string hostText(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

}  // namespace

Notifier::Notifier(const std::string& name, const std::string& notifierType, utils::Callback* callback)
    : callback_(callback), givenName_(name), givenType_(notifierType) {
    AINotifierSuite* suite = notifierSuite();
    BasePlugin* base = BasePlugin::instance();
    if (suite == nullptr || base == nullptr || !ensureUnicodeStringSuite()) return;
    const std::string platformName = utf8ToUnicodeString(name).as_Platform();
    suite->AddNotifier(base->pluginRef(), platformName.c_str(), notifierType.c_str(), &handle_);
}

Notifier::~Notifier() {
    // A notifier without callback is left as the host has it.
    if (callback_.get() != nullptr) deactivate();
}


// When the host cannot answer (no handle, or its suite is gone) the notifier still knows
// what it was made for, so that the registry can tell it from the others.
std::string Notifier::name() const {
    const char* text = nullptr;
    if (sAINotifier == nullptr || handle_ == nullptr || sAINotifier->GetNotifierName(handle_, &text) != kNoErr) {
        return givenName_;
    }
    return hostText(text);
}

std::string Notifier::notifierType() const {
    const char* text = nullptr;
    if (sAINotifier == nullptr || handle_ == nullptr || sAINotifier->GetNotifierType(handle_, &text) != kNoErr) {
        return givenType_;
    }
    return hostText(text);
}

bool Notifier::isActive() const {
    AIBoolean active = false;
    if (sAINotifier != nullptr && handle_ != nullptr) sAINotifier->IsNotifierActive(handle_, &active);
    return active != 0;
}

void Notifier::setActive(bool active) { active ? activate() : deactivate(); }

void Notifier::activate() {
    if (sAINotifier != nullptr && handle_ != nullptr) sAINotifier->SetNotifierActive(handle_, true);
}

void Notifier::deactivate() {
    if (sAINotifier != nullptr && handle_ != nullptr) sAINotifier->SetNotifierActive(handle_, false);
}


}  // namespace zel::aip
