// "AI Art Style Suite" 8: the style of art, applied and read, and a style's name, kind and
// flags. Every art answers a style (see aihost/art_styles.h).
#include <sdk/ai_art_style.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "../art_edit.h"

namespace aihost {
namespace {

// Every style call goes through the style store of the application's documents, so a style handle
// is looked up there and not in any one document.
ArtStyleStore& store(HostCall& call) { return Documents::of(call.app()).artStyles(); }

// A named style's parts are its own; an anonymous one paints without effects by nature.
bool hasEffects(const ArtStyleSpec& spec) { return !spec.preEffects.empty() || !spec.postEffects.empty(); }

// The art a plug-in group holds was made by the group's style: its source is the group.
AIErr GetArtStyleSourceArt(HostCall& call, AIArtHandle art, AIArtHandle* sourceArt) {
    // An art handle that the host does not know, or a null out-pointer, gives kBadParameterErr
    // before anything is written.
    const HostArt* found = art_edit::find(call.app(), art);
    if (!found || !sourceArt) return kBadParameterErr;
    // Art at the top of a tree has no parent, so it is its own source.
    const HostArt* parent = found->parent ? art_edit::find(call.app(), found->parent) : nullptr;
    *sourceArt = parent && parent->properties.type == ArtType::PluginGroup ? found->parent : art;
    // The answer is traced as well as returned, which includes the art itself when it is not
    // inside a plug-in group.
    call.outHandle(*sourceArt);
    return kNoErr;
}

// Works the other way from GetArtStyleSourceArt. For a plug-in group the result is its first
// child, or null if the group is empty. Any other art is its own result.
AIErr GetArtStyleResultArt(HostCall& call, AIArtHandle art, AIArtHandle* resultArt) {
    const HostArt* found = art_edit::find(call.app(), art);
    if (!found || !resultArt) return kBadParameterErr;
    if (found->properties.type == ArtType::PluginGroup)
        *resultArt = found->children.empty() ? nullptr : found->children.front();
    else
        *resultArt = art;
    call.outHandle(*resultArt);
    return kNoErr;
}

// The store is asked with the art's document, so the style handle answered belongs to that
// document.
AIErr GetArtStyle(HostCall& call, AIArtHandle art, AIArtStyleHandle* style) {
    const HostArt* found = art_edit::find(call.app(), art);
    if (!found || !style) return kBadParameterErr;
    *style = store(call).styleOf(art, found->document);
    call.outHandle(*style);
    return kNoErr;
}

// A style of another document: 'PARM'; locked art: 'LOCK'.
AIErr SetArtStyle(HostCall& call, AIArtHandle art, AIArtStyleHandle style) {
    // Parameter errors are checked before the lock, so a foreign style on locked art reports
    // kBadParameterErr and not kLockedErr.
    Application& app = call.app();
    const HostArt* found = art_edit::find(app, art);
    const HostArtStyle* applied = store(call).find(style);
    if (!found || !applied || applied->document != found->document) return kBadParameterErr;
    if (art_edit::locked(app, art)) return kLockedErr;
    // The style is applied before the document is marked modified, so a call that fails leaves
    // both the art and the document's modified flag as they were.
    store(call).apply(art, style);
    Documents::of(app).find(found->document)->modified = true;
    return kNoErr;
}

// A style the store has no contents for is reported as not simple (0). A style is simple only when
// it has no effects before or after its paint.
Answer<AIBoolean> IsArtStyleSimple(HostCall& call, AIArtStyleHandle style) {
    const std::optional<ArtStyleSpec> spec = store(call).contents(style, Documents::of(call.app()).artwork());
    return AIBoolean{spec && !hasEffects(*spec) ? 1 : 0};
}

// A style with no owner is named. An anonymous style gets an empty string, and its isDefaultName
// is not written.
AIErr GetArtStyleName(HostCall& call, AIArtStyleHandle style, AIUnicodeStringRef name, AIBoolean* isDefaultName) {
    const HostArtStyle* found = store(call).find(style);
    auto& strings = UnicodeStrings::of(call.app());
    if (!found || !strings.find(name)) return kBadParameterErr;
    const bool named = found->owner == nullptr;
    strings.setText(name, utf::decodeUtf8(named ? found->spec.name : std::string()));
    if (named && isDefaultName) *isDefaultName = 0;
    // The trace shows "(anonymous)" where the string given back is empty.
    call.outStr(named ? found->spec.name : std::string("(anonymous)"));
    return kNoErr;
}

// Only a named style has a name to change; another style's name: 'NmUs'.
AIErr SetArtStyleName(HostCall& call, AIArtStyleHandle style, AIUnicodeStringRef name) {
    // Names are compared as UTF-8. Renaming a style to the name it already has succeeds, because
    // the holder that is found is the style itself.
    Application& app = call.app();
    HostArtStyle* found = store(call).find(style);
    const HostString* text = UnicodeStrings::of(app).find(name);
    if (!found || !text || found->owner != nullptr || text->text.empty()) return kBadParameterErr;
    const std::string utf8 = utf::encodeUtf8(text->text);
    const AIArtStyleHandle holder = store(call).named(found->document, utf8);
    if (holder && holder != style) return kNameInUseErr;
    found->spec.name = utf8;
    Documents::of(app).find(found->document)->modified = true;
    return kNoErr;
}

// Answers 1 only while the store still has the handle.
Answer<AIBoolean> ValidateArtStyle(HostCall& call, AIArtStyleHandle style) {
    return AIBoolean{store(call).find(style) ? 1 : 0};
}

// Ownership decides the kind: no owner means kAINamedArtStyle, and any owner means
// kAIAnonymousArtStyle.
AIErr GetArtStyleKind(HostCall& call, AIArtStyleHandle style, ASInt16* kind) {
    const HostArtStyle* found = store(call).find(style);
    if (!found || !kind) return kBadParameterErr;
    *kind = found->owner == nullptr ? kAINamedArtStyle : kAIAnonymousArtStyle;
    call.outNum(*kind);
    return kNoErr;
}

// Only named styles have flags. An unknown or anonymous style answers 0 whatever the mask. For a
// named style it answers spec.flags & mask, so flags 0b0110 with mask 0b0100 give 0b0100.
Answer<ASUInt32> GetArtStyleFlags(HostCall& call, AIArtStyleHandle style, ASUInt32 mask) {
    const HostArtStyle* found = store(call).find(style);
    return ASUInt32{found && found->owner == nullptr ? found->spec.flags & mask : 0};
}

// Records the call for the trace as the style handle and the text of the new name, not the string
// handle.
void recordName(HostCall& call, AIArtStyleHandle style, AIUnicodeStringRef name) {
    call.handle(style).arg(UnicodeStrings::of(call.app()).traced(name));
}

}  // namespace

namespace suites {
// The table and its definition are function-local statics, so they are built once, on the first
// call, and the same SuiteDef is handed out after that. The third template argument of
// SetArtStyleName's entry is the recorder used for its trace.
const SuiteDef& artStyleSuite() {
    using T = AIArtStyleSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIArtStyleSuite, kAIArtStyleSuiteVersion)
            .fn<&T::GetArtStyleSourceArt, &GetArtStyleSourceArt>("GetArtStyleSourceArt")
            .fn<&T::GetArtStyle, &GetArtStyle>("GetArtStyle")
            .fn<&T::SetArtStyle, &SetArtStyle>("SetArtStyle")
            .fn<&T::IsArtStyleSimple, &IsArtStyleSimple>("IsArtStyleSimple")
            .fn<&T::GetArtStyleName, &GetArtStyleName>("GetArtStyleName")
            .fn<&T::SetArtStyleName, &SetArtStyleName, &recordName>("SetArtStyleName")
            .fn<&T::ValidateArtStyle, &ValidateArtStyle>("ValidateArtStyle")
            .fn<&T::GetArtStyleKind, &GetArtStyleKind>("GetArtStyleKind")
            .fn<&T::GetArtStyleFlags, &GetArtStyleFlags>("GetArtStyleFlags")
            .fn<&T::GetArtStyleResultArt, &GetArtStyleResultArt>("GetArtStyleResultArt")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
