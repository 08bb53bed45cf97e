// "AI UID Utils Suite" 9: the UID of art, the art of a UIDREF, and the names stored on
// UIDs. A name to store is in escaped form: not empty, and without a space, a control
// character or any character the escaped form writes as an escape.
#include <algorithm>
#include <array>
#include <string>

#include <sdk/ai_uid_utils.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/layers.h>
#include <aihost/suite.h>
#include <aihost/uids.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// The characters beyond ASCII that the escaped form writes as escapes, ascending.
constexpr std::array<char32_t, 73> kEscapedBeyondAscii = {
    0xA1,   0xA2,   0xA3,   0xA4,   0xA5,   0xA6,   0xA7,   0xA8,   0xA9,   0xAA,   0xAB,   0xAC,   0xAE,
    0xAF,   0xB0,   0xB1,   0xB2,   0xB3,   0xB4,   0xB5,   0xB6,   0xB7,   0xB8,   0xB9,   0xBA,   0xBB,
    0xBC,   0xBD,   0xBE,   0xBF,   0xD7,   0xF7,   0x2C6,  0x2C7,  0x2D8,  0x2D9,  0x2DA,  0x2DB,  0x2DC,
    0x2DD,  0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022, 0x2026,
    0x2030, 0x2039, 0x203A, 0x2044, 0x20AC, 0x2122, 0x2202, 0x2206, 0x220F, 0x2211, 0x221A, 0x221E, 0x222B,
    0x2248, 0x2260, 0x2264, 0x2265, 0x25CA, 0xF8FF, 0xFB01, 0xFB02,
};

bool escapedInAscii(char32_t c) {
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3B && c <= 0x40) || (c >= 0x5B && c <= 0x5E) || c == 0x60 ||
           (c >= 0x7B && c <= 0x7E);
}

bool storable(const std::u32string& name) {
    if (name.empty()) return false;
    return std::none_of(name.begin(), name.end(), [](char32_t c) {
        return c <= 0x20 || c == 0x7F || escapedInAscii(c) ||
               std::binary_search(kEscapedBeyondAscii.begin(), kEscapedBeyondAscii.end(), c);
    });
}

// A new counted reference of the art's UID; null, without error, for art without a UID
// when none is to be made.
AIErr GetArtUID(HostCall& call, AIArtHandle art, ASBoolean create, AIUIDRef* uid) {
    Application& app = call.app();
    if (!Documents::of(app).artwork().findArt(art) || !uid) return kBadParameterErr;
    Uids& uids = Uids::of(app);
    *uid = uids.uidOf(art, create != 0);
    if (*uid) uids.reference(*uid);
    call.outHandle(*uid);
    return kNoErr;
}

// The art is null, without error, when the art the UID named is gone.
AIErr GetReferencedArt(HostCall& call, AIUIDREFRef ref, AIArtHandle* art) {
    Uids& uids = Uids::of(call.app());
    const HostUidRef* r = uids.findRef(ref);
    if (!r || !art) return kBadParameterErr;
    *art = uids.artOf(r->uid);
    call.outHandle(*art);
    return kNoErr;
}

AIErr SetUIDName(HostCall& call, AIArtHandle art, AIUnicodeStringRef name) {
    Application& app = call.app();
    Documents& documents = Documents::of(app);
    HostArt* a = documents.artwork().findArt(art);
    const HostString* s = UnicodeStrings::of(app).find(name);
    if (!a || !s || !storable(s->text)) return kBadParameterErr;
    if (layers::artLocked(documents, art)) return kLockedErr;
    a->properties.storedName = utf::encodeUtf8(s->text);
    documents.find(a->document)->modified = true;
    return kNoErr;
}

void recordSetUIDName(HostCall& call, AIArtHandle art, AIUnicodeStringRef name) {
    call.handle(art).arg(UnicodeStrings::of(call.app()).traced(name));
}

// Names need not be unique, so the proposed name is the name to store.
AIErr NameToStore(HostCall& call, AIUnicodeStringRef proposed, AIUnicodeStringRef stored) {
    auto& strings = UnicodeStrings::of(call.app());
    const HostString* p = strings.find(proposed);
    if (!p || !strings.find(stored) || !storable(p->text)) return kBadParameterErr;
    const std::u32string text = p->text;
    strings.setText(stored, text);
    call.outStr(utf::encodeUtf8(text));
    return kNoErr;
}

void recordNameToStore(HostCall& call, AIUnicodeStringRef proposed, AIUnicodeStringRef stored) {
    call.arg(UnicodeStrings::of(call.app()).traced(proposed)).handle(stored);
}

}  // namespace

namespace suites {
const SuiteDef& uidUtilsSuite() {
    using T = AIUIDUtilsSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion)
                                    .fn<&T::GetArtUID, &GetArtUID>("GetArtUID")
                                    .fn<&T::GetReferencedArt, &GetReferencedArt>("GetReferencedArt")
                                    .fn<&T::SetUIDName, &SetUIDName, &recordSetUIDName>("SetUIDName")
                                    .fn<&T::NameToStore, &NameToStore, &recordNameToStore>("NameToStore")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
