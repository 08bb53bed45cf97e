// "AI Artboard Suite" 9: the current document's artboard list and artboard properties.
// Lists and properties objects are counted in the ledger from the call that makes them
// to the one that gives them back.
#include <sdk/ai_artboard.h>
#include <sdk/ai_colors.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// A list records only its document. Counts, indices and deletes always read that document's live
// artboards, so a list is never a frozen snapshot.
struct ArtboardList {
    AIDocumentHandle document = nullptr;
};

// Properties of one artboard. Filled from a list, they stay bound to that artboard (by its
// id) while it exists: reads see the artboard, writes change it. Otherwise they are a copy
// of their own.
struct ArtboardProperties {
    // copy.id is what binds the properties to an artboard. The copy holds the values when no bound
    // artboard exists.
    HostArtboard copy;
    AIDocumentHandle document = nullptr;
};

// Lists and properties live in handle tables owned by the application, so they outlast a single
// call until they are released or disposed.
struct ArtboardObjects : Application::Component {
    HandleTable<ArtboardList> lists{"artboard-list"};
    HandleTable<ArtboardProperties> properties{"artboard-properties"};
};

ArtboardObjects& objects(Application& app) { return app.component<ArtboardObjects>(); }

// The artboard the properties stand for: the bound artboard while it exists, else the copy.
HostArtboard& target(Application& app, ArtboardProperties& properties) {
    // The artboard is looked up by id on every access. Once the bound artboard is deleted, reads
    // and writes fall back to the copy, which still holds the last values.
    HostArtboard* bound = Documents::of(app).findArtboard(properties.document, properties.copy.id);
    return bound ? *bound : properties.copy;
}

// Changes the properties, and the bound artboard with them.
template <class Change>
void change(Application& app, ArtboardProperties& properties, Change apply) {
    // The change is applied to the target and, when the target is the live artboard, to the copy
    // as well. This keeps the copy current in case the artboard later disappears.
    HostArtboard& t = target(app, properties);
    apply(t);
    if (&t != &properties.copy) apply(properties.copy);
}

// The live document of a list, or null.
HostDocument* listDocument(Application& app, AIArtboardListRef list) {
    // A released list, or a list whose document has closed, gives null, so every list call then
    // answers kBadParameterErr.
    const ArtboardList* l = objects(app).lists.find(list);
    return l ? Documents::of(app).find(l->document) : nullptr;
}

bool validIndex(const HostDocument& document, ASInt32 index) {
    // The negative check comes first, so the cast to size_t never turns a negative index into a
    // large valid-looking one.
    return index >= 0 && static_cast<std::size_t>(index) < document.artboards.size();
}

// New properties are an empty copy with no document. They stay unbound until GetArtboardProperties
// fills them, and they are counted in the ledger until Dispose.
AIErr Init(HostCall& call, AIArtboardPropertiesRef* properties) {
    if (!properties) return kBadParameterErr;
    Application& app = call.app();
    *properties = objects(app).properties.add<AIArtboardPropertiesRef>(ArtboardProperties{});
    app.ledger().add(ledger_kind::kArtboardProperties, handles::label(*properties));
    call.outHandle(*properties);
    return kNoErr;
}

AIErr Dispose(HostCall& call, AIArtboardPropertiesRef properties) {
    Application& app = call.app();
    // Removing an unknown handle fails before the ledger is touched, so a double dispose gives
    // kBadParameterErr and does not unbalance the ledger.
    if (!objects(app).properties.remove(properties)) return kBadParameterErr;
    app.ledger().remove(ledger_kind::kArtboardProperties, handles::label(properties));
    return kNoErr;
}

AIErr GetPosition(HostCall& call, AIArtboardPropertiesRef properties, AIRealRect* position) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p || !position) return kBadParameterErr;
    *position = target(call.app(), *p).bounds;
    call.outReal(position->left).outReal(position->top).outReal(position->right).outReal(position->bottom);
    return kNoErr;
}

AIErr SetPosition(HostCall& call, AIArtboardPropertiesRef properties, AIRealRect position) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p) return kBadParameterErr;
    change(call.app(), *p, [&](HostArtboard& a) { a.bounds = position; });
    return kNoErr;
}

AIErr GetName(HostCall& call, AIArtboardPropertiesRef properties, AIUnicodeStringRef name) {
    auto& strings = UnicodeStrings::of(call.app());
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p || !strings.find(name)) return kBadParameterErr;
    const std::string& text = target(call.app(), *p).name;
    strings.setText(name, utf::decodeUtf8(text));
    call.outStr(text);
    return kNoErr;
}

AIErr SetName(HostCall& call, AIArtboardPropertiesRef properties, AIUnicodeStringRef name) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    const HostString* s = UnicodeStrings::of(call.app()).find(name);
    if (!p || !s) return kBadParameterErr;
    // The text is converted to UTF-8 once, outside the lambda, so both the artboard and the copy
    // receive the same string.
    const std::string text = utf::encodeUtf8(s->text);
    change(call.app(), *p, [&](HostArtboard& a) { a.name = text; });
    return kNoErr;
}

// The trace shows the new name's text.
void recordSetName(HostCall& call, AIArtboardPropertiesRef properties, AIUnicodeStringRef name) {
    // The properties handle is recorded together with the text of the name.
    call.handle(properties).arg(UnicodeStrings::of(call.app()).traced(name));
}

// The list is bound to the document that is current now. If the current document changes later,
// the list still refers to the first one.
AIErr GetArtboardList(HostCall& call, AIArtboardListRef* list) {
    if (!list) return kBadParameterErr;
    Application& app = call.app();
    const AIDocumentHandle document = Documents::of(app).current();
    if (!document) return kNoDocumentErr;
    *list = objects(app).lists.add<AIArtboardListRef>(ArtboardList{document});
    // The ledger entry also names the list's document.
    app.ledger().add(ledger_kind::kArtboardList, handles::label(*list), handles::label(document));
    call.outHandle(*list);
    return kNoErr;
}

AIErr ReleaseArtboardList(HostCall& call, AIArtboardListRef list) {
    Application& app = call.app();
    if (!objects(app).lists.remove(list)) return kBadParameterErr;
    app.ledger().remove(ledger_kind::kArtboardList, handles::label(list));
    return kNoErr;
}

AIErr Delete(HostCall& call, AIArtboardListRef list, ASInt32 index) {
    HostDocument* document = listDocument(call.app(), list);
    // A document keeps at least one artboard.
    if (!document || !validIndex(*document, index) || document->artboards.size() < 2) return kBadParameterErr;
    // Deleting by index shifts later artboards down one, so an index obtained before the delete
    // may refer to a different artboard afterwards.
    Documents::removeArtboard(*document, static_cast<std::size_t>(index));
    return kNoErr;
}

AIErr GetCount(HostCall& call, AIArtboardListRef list, ASInt32* count) {
    const HostDocument* document = listDocument(call.app(), list);
    if (!document || !count) return kBadParameterErr;
    *count = static_cast<ASInt32>(document->artboards.size());
    call.outNum(*count);
    return kNoErr;
}

// The document's active index is checked against its artboards. An active index that is out of
// range answers kBadParameterErr and not a stale index.
AIErr GetActive(HostCall& call, AIArtboardListRef list, ASInt32* index) {
    const HostDocument* document = listDocument(call.app(), list);
    // A document without artboards has no active one.
    if (!document || !index || !validIndex(*document, document->active)) return kBadParameterErr;
    *index = document->active;
    call.outNum(*index);
    return kNoErr;
}

AIErr GetArtboardProperties(HostCall& call, AIArtboardListRef list, ASInt32 index, AIArtboardPropertiesRef properties) {
    Application& app = call.app();
    const ArtboardList* l = objects(app).lists.find(list);
    const HostDocument* document = listDocument(app, list);
    ArtboardProperties* p = objects(app).properties.find(properties);
    if (!document || !validIndex(*document, index) || !p) return kBadParameterErr;
    // The artboard is copied by value and bound to it through its id and the list's document. l is
    // non-null here, because listDocument found a document through the same list.
    p->copy = document->artboards[static_cast<std::size_t>(index)];
    p->document = l->document;
    call.outStr(p->copy.name);
    return kNoErr;
}

AIErr GetRulerOrigin(HostCall& call, AIArtboardPropertiesRef properties, AIRealPoint* origin) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p || !origin) return kBadParameterErr;
    *origin = target(call.app(), *p).rulerOrigin;
    call.outReal(origin->h).outReal(origin->v);
    return kNoErr;
}

AIErr SetRulerOrigin(HostCall& call, AIArtboardPropertiesRef properties, AIRealPoint origin) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p) return kBadParameterErr;
    change(call.app(), *p, [&](HostArtboard& a) { a.rulerOrigin = origin; });
    return kNoErr;
}

// An artboard takes a process colour or none; a pattern, gradient or custom colour has no
// place on it.
bool artboardColorKind(std::int32_t kind) {
    return kind == kGrayColor || kind == kFourColor || kind == kThreeColor || kind == kNoneColor;
}

AIErr GetColor(HostCall& call, AIArtboardPropertiesRef properties, AIColor* color) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p || !color) return kBadParameterErr;
    *color = target(call.app(), *p).color;
    call.outNum(color->kind);
    return kNoErr;
}

AIErr SetColor(HostCall& call, AIArtboardPropertiesRef properties, const AIColor* color) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p || !color || !artboardColorKind(color->kind)) return kBadParameterErr;
    // The colour is copied out of the caller's pointer before the change is applied to the
    // artboard and the copy.
    const AIColor value = *color;
    change(call.app(), *p, [&](HostArtboard& a) { a.color = value; });
    return kNoErr;
}

// The two one-byte properties.
template <bool HostArtboard::*Flag>
AIErr getFlag(HostCall& call, AIArtboardPropertiesRef properties, ASBoolean* value) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p || !value) return kBadParameterErr;
    *value = target(call.app(), *p).*Flag;
    call.outNum(*value);
    return kNoErr;
}

template <bool HostArtboard::*Flag>
AIErr setFlag(HostCall& call, AIArtboardPropertiesRef properties, ASBoolean value) {
    ArtboardProperties* p = objects(call.app()).properties.find(properties);
    if (!p) return kBadParameterErr;
    // Any nonzero value is stored as true.
    change(call.app(), *p, [&](HostArtboard& a) { a.*Flag = value != 0; });
    return kNoErr;
}

}  // namespace

namespace suites {
// Built once on first use. Each releases(...) call follows the entry that gives back that kind of
// ledger object: Dispose for properties and ReleaseArtboardList for lists.
const SuiteDef& artboardSuite() {
    using T = AIArtboardSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIArtboardSuite, kAIArtboardSuiteVersion)
                                    .fn<&T::Init, &Init>("Init")
                                    .fn<&T::Dispose, &Dispose>("Dispose")
                                    .releases(ledger_kind::kArtboardProperties)
                                    .fn<&T::GetPosition, &GetPosition>("GetPosition")
                                    .fn<&T::SetPosition, &SetPosition>("SetPosition")
                                    .fn<&T::GetName, &GetName>("GetName")
                                    .fn<&T::SetName, &SetName, &recordSetName>("SetName")
                                    .fn<&T::GetArtboardList, &GetArtboardList>("GetArtboardList")
                                    .fn<&T::ReleaseArtboardList, &ReleaseArtboardList>("ReleaseArtboardList")
                                    .releases(ledger_kind::kArtboardList)
                                    .fn<&T::Delete, &Delete>("Delete")
                                    .fn<&T::GetCount, &GetCount>("GetCount")
                                    .fn<&T::GetActive, &GetActive>("GetActive")
                                    .fn<&T::GetArtboardProperties, &GetArtboardProperties>("GetArtboardProperties")
                                    .fn<&T::GetRulerOrigin, &GetRulerOrigin>("GetRulerOrigin")
                                    .fn<&T::SetRulerOrigin, &SetRulerOrigin>("SetRulerOrigin")
                                    .fn<&T::GetColor, &GetColor>("GetColor")
                                    .fn<&T::SetColor, &SetColor>("SetColor")
                                    .fn<&T::GetFlagA, &getFlag<&HostArtboard::flagA>>("GetFlagA")
                                    .fn<&T::SetFlagA, &setFlag<&HostArtboard::flagA>>("SetFlagA")
                                    .fn<&T::GetFlagB, &getFlag<&HostArtboard::flagB>>("GetFlagB")
                                    .fn<&T::SetFlagB, &setFlag<&HostArtboard::flagB>>("SetFlagB")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
