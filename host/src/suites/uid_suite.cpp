// "AI UID Suite" 8: references of UIDs given back, their names, and new UIDREFs.
#include <sdk/ai_uid.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>
#include <aihost/uids.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

AIErr Release(HostCall& call, AIUIDRef uid) {
    // Gives back one reference through Uids::release. A UID that Uids does not accept is
    // kBadParameterErr.
    return Uids::of(call.app()).release(uid) ? kNoErr : kBadParameterErr;
}

// The stored (escaped) name; "" when the art is unnamed or gone.
AIErr GetName(HostCall& call, AIUIDRef uid, AIUnicodeStringRef name) {
    Application& app = call.app();
    Uids& uids = Uids::of(app);
    auto& strings = UnicodeStrings::of(app);
    // Both the UID and the target string must be live. The string is an in-out argument whose text
    // is overwritten with the name.
    if (!uids.find(uid) || !strings.find(name)) return kBadParameterErr;
    // A UID can outlive its art: when findArt no longer finds the art the UID names, the name is
    // empty rather than an error.
    const HostArt* art = Documents::of(app).artwork().findArt(uids.artOf(uid));
    const std::string stored = art ? art->properties.storedName : std::string();
    // The stored UTF-8 name is decoded to code points for the string, while the trace shows the
    // stored bytes.
    strings.setText(name, utf::decodeUtf8(stored));
    call.outStr(stored);
    return kNoErr;
}

AIErr NewUIDREF(HostCall& call, AIUIDRef uid, AIUIDREFRef* ref) {
    Uids& uids = Uids::of(call.app());
    // The UID must be live. Each successful call makes a new UIDREF handle.
    if (!uids.find(uid) || !ref) return kBadParameterErr;
    *ref = uids.newRef(uid);
    call.outHandle(*ref);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& uidSuite() {
    using T = AIUIDSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIUIDSuite, kAIUIDSuiteVersion)
                                    .fn<&T::Release, &Release>("Release")
                                    .releases(ledger_kind::kUid)
                                    .fn<&T::GetName, &GetName>("GetName")
                                    .fn<&T::NewUIDREF, &NewUIDREF>("NewUIDREF")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
