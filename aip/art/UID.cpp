#include "aip/art/UID.h"

#include <sdk/ai_document.h>
#include <sdk/ai_error.h>
#include <sdk/ai_runtime.h>
#include <sdk/ai_uid_pool.h>
#include <sdk/ai_uid_utils.h>
#include <sdk/ai_uidref.h>
#include <sdk/ai_unicode_string_class.h>

#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/SuiteList.h"
#include "aip/art/Art.h"
#include "aip/art/ArtNames.h"
#include "aip/text/HostText.h"

namespace zel::aip {

namespace {

// Holds the document guard for one UID operation: true while a document is open. The
// handle only tells that one is; it is never passed to the host.
class DocumentGuard {
public:
    DocumentGuard() : held_(take()) {}
    ~DocumentGuard() {
        if (held_) drop();
    }
    DocumentGuard(const DocumentGuard&) = delete;
    DocumentGuard& operator=(const DocumentGuard&) = delete;
    explicit operator bool() const { return held_; }
    // The document query failed for another reason than no open document: the host's
    // references are still alive.
    bool queryFailed() const { return queryFailed_; }

private:
    bool take() {
        if (!globalsExist()) return false;
        PluginGlobals* globals = PluginGlobals::existing();
        if (globals->uidDocument != nullptr) {
            ++globals->uidDocumentUses;
            return true;
        }
        ensureSuites({{kAIRuntimeSuite, kAIRuntimeSuiteVersion, &sAIRuntime},
                      {kAIDocumentSuite, kAIDocumentSuiteVersion, &sAIDocument}});
        AIDocumentHandle document = nullptr;
        if (sAIDocument == nullptr) return false;
        const AIErr error = sAIDocument->GetDocument(&document);
        queryFailed_ = error != kNoErr && error != kNoDocumentErr;
        if (error != kNoErr || document == nullptr) return false;
        globals->uidDocument = document;
        globals->uidDocumentUses = 1;
        return true;
    }
    static void drop() {
        if (!globalsExist()) return;
        PluginGlobals* globals = PluginGlobals::existing();
        if (--globals->uidDocumentUses < 1) {
            globals->uidDocumentUses = 0;
            globals->uidDocument = nullptr;
        }
    }

    bool queryFailed_ = false;
    bool held_;
};

void ensureUIDSuites() {
    ensureSuites({{kAIUIDPoolSuite, kAIUIDPoolSuiteVersion, &sAIUIDPool},
                  {kAIUIDSuite, kAIUIDSuiteVersion, &sAIUID},
                  {kAIUIDREFSuite, kAIUIDREFSuiteVersion, &sAIUIDREF},
                  {kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion, &sAIUIDUtils}});
}

utils::Map<AIUIDRef, UID*>* registry() {
    PluginGlobals* globals = PluginGlobals::existing();
    return globals != nullptr ? &globals->uids : nullptr;
}

// The wrapper of a reference the caller holds a host count of: an existing wrapper
// already owns one, so the caller's goes back; a new wrapper takes it over.
UID* adopt(AIUIDRef ref) {
    if (ref == nullptr) return nullptr;
    UID* existing = nullptr;
    utils::Map<AIUIDRef, UID*>* uids = registry();
    if (uids != nullptr && uids->find(ref, existing) && existing != nullptr && sAIUID != nullptr) sAIUID->Release(ref);
    return UID::getOrCreate(ref);
}

}  // namespace

UID* UID::getOrCreate(AIUIDRef ref) {
    if (ref == nullptr) return nullptr;
    DocumentGuard guard;
    if (!guard) return nullptr;
    ensureUIDSuites();
    utils::Map<AIUIDRef, UID*>& uids = *registry();
    UID* wrapper = nullptr;
    if (!uids.find(ref, wrapper) || wrapper == nullptr) {
        wrapper = new UID(ref);
        uids.remove(ref);
        uids.insert(ref, wrapper);
    }
    ++wrapper->uses_;
    return wrapper;
}

UID* UID::forArt(AIArtHandle art) {
    if (art == nullptr) return nullptr;
    DocumentGuard guard;
    if (!guard) return nullptr;
    ensureUIDSuites();
    AIUIDRef ref = nullptr;
    // The UID suite gives back the reference the host hands out.
    if (sAIUIDUtils != nullptr && sAIUID != nullptr) sAIUIDUtils->GetArtUID(art, true, &ref);
    return adopt(ref);
}

UID* UID::forUIDRef(AIUIDREFRef uidRef) {
    if (uidRef == nullptr) return nullptr;
    DocumentGuard guard;
    if (!guard) return nullptr;
    ensureUIDSuites();
    AIUIDRef ref = nullptr;
    if (sAIUIDREF != nullptr && sAIUID != nullptr) sAIUIDREF->GetUID(uidRef, &ref);
    return adopt(ref);
}

void UID::release() {
    if (--uses_ > 0) return;
    {
        DocumentGuard guard;
        // Without a document the host has dropped its references into the closed one;
        // the entry goes all the same, so a later reference of the same value never
        // finds a deleted wrapper. A document query that merely failed still gives the
        // count back.
        UID* registered = nullptr;
        utils::Map<AIUIDRef, UID*>* uids = globalsExist() ? registry() : nullptr;
        if (uids != nullptr && uids->find(ref_, registered) && registered == this) uids->remove(ref_);
        if ((guard || guard.queryFailed()) && ref_ != nullptr && sAIUID != nullptr) sAIUID->Release(ref_);
    }
    delete this;
}

AIUIDREFRef UID::newUIDRef() const {
    DocumentGuard guard;
    AIUIDREFRef uidRef = nullptr;
    // The UIDREF suite gives back the reference the host hands out.
    if (!guard || sAIUID == nullptr || sAIUIDREF == nullptr || sAIUID->NewUIDREF(ref_, &uidRef) != kNoErr) return nullptr;
    return uidRef;
}

AIArtHandle UID::hostArt() const {
    DocumentGuard guard;
    if (!guard) return nullptr;
    AIUIDREFRef uidRef = newUIDRef();
    if (uidRef == nullptr) return nullptr;
    AIArtHandle art = nullptr;
    const bool found = sAIUIDUtils != nullptr && sAIUIDUtils->GetReferencedArt(uidRef, &art) == kNoErr;
    if (sAIUIDREF != nullptr) sAIUIDREF->Release(uidRef);
    return found ? art : nullptr;
}

std::unique_ptr<Art> UID::artObject() const {
    AIArtHandle art = hostArt();
    return art != nullptr ? std::make_unique<Art>(art) : nullptr;
}

std::string UID::name() const {
    if (sAIUID == nullptr || !ensureUnicodeStringSuite()) return "";
    try {
        ai::UnicodeString stored;
        if (sAIUID->GetName(ref_, stored.ref()) != kNoErr) return "";
        return decodeArtName(unicodeStringToUtf8(stored));
    } catch (const ai::Error&) {
        return "";
    }
}

void UID::setName(const std::string& readable) const {
    if (sAIUIDUtils == nullptr || !ensureUnicodeStringSuite()) return;
    try {
        const ai::UnicodeString proposed = utf8ToUnicodeString(encodeArtName(readable));
        ai::UnicodeString stored;
        if (sAIUIDUtils->NameToStore(proposed.ref(), stored.ref()) != kNoErr) return;
        sAIUIDUtils->SetUIDName(hostArt(), stored.ref());
    } catch (const ai::Error&) {
    }
}

}  // namespace zel::aip
