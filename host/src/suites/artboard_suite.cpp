// "AI Artboard Suite" 9: the current document's artboard list and artboard properties.
// Lists and properties objects are counted in the ledger from the call that makes them
// to the one that gives them back.
#include <sdk/ai_artboard.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAIArtboardSuite;

struct ArtboardList {
    AIDocumentHandle document = nullptr;
};

// Properties of one artboard. Filled from a list, they stay bound to that artboard (by its
// id) while it exists: reads see the artboard, writes change it. Otherwise they are a copy
// of their own.
struct ArtboardProperties {
    HostArtboard copy;
    AIDocumentHandle document = nullptr;
};

struct ArtboardObjects : Application::Component {
    HandleTable<ArtboardList> lists{"artboard-list"};
    HandleTable<ArtboardProperties> properties{"artboard-properties"};
};

ArtboardObjects& objects(Application& app) { return app.component<ArtboardObjects>(); }

// The artboard the properties stand for: the bound artboard while it exists, else the copy.
HostArtboard& target(Application& app, ArtboardProperties& properties) {
    HostArtboard* bound = Documents::of(app).findArtboard(properties.document, properties.copy.id);
    return bound ? *bound : properties.copy;
}

// Changes the properties, and the bound artboard with them.
template <class Change>
void change(Application& app, ArtboardProperties& properties, Change apply) {
    HostArtboard& t = target(app, properties);
    apply(t);
    if (&t != &properties.copy) apply(properties.copy);
}

// The live document of a list, or null.
HostDocument* listDocument(Application& app, AIArtboardListRef list) {
    const ArtboardList* l = objects(app).lists.find(list);
    return l ? Documents::of(app).find(l->document) : nullptr;
}

bool validIndex(const HostDocument& document, ASInt32 index) {
    return index >= 0 && static_cast<std::size_t>(index) < document.artboards.size();
}

AIErr Init(AIArtboardPropertiesRef* properties) {
    HostCall call(kSuite, "Init");
    if (auto blocked = call.blocked()) return *blocked;
    if (!properties) return call.done(kBadParameterErr);
    Application& app = *call.app();
    *properties = objects(app).properties.add<AIArtboardPropertiesRef>(ArtboardProperties{});
    app.ledger().add(ledger_kind::kArtboardProperties, handles::label(*properties));
    call.outHandle(*properties);
    return call.done(kNoErr);
}

AIErr Dispose(AIArtboardPropertiesRef properties) {
    HostCall call(kSuite, "Dispose");
    call.handle(properties);
    if (auto blocked = call.blocked()) return *blocked;
    Application& app = *call.app();
    if (!objects(app).properties.remove(properties)) return call.done(kBadParameterErr);
    app.ledger().remove(ledger_kind::kArtboardProperties, handles::label(properties));
    return call.done(kNoErr);
}

AIErr GetPosition(AIArtboardPropertiesRef properties, AIRealRect* position) {
    HostCall call(kSuite, "GetPosition");
    call.handle(properties);
    if (auto blocked = call.blocked()) return *blocked;
    ArtboardProperties* p = objects(*call.app()).properties.find(properties);
    if (!p || !position) return call.done(kBadParameterErr);
    *position = target(*call.app(), *p).bounds;
    call.outReal(position->left).outReal(position->top).outReal(position->right).outReal(position->bottom);
    return call.done(kNoErr);
}

AIErr SetPosition(AIArtboardPropertiesRef properties, AIRealRect position) {
    HostCall call(kSuite, "SetPosition");
    call.handle(properties).real(position.left).real(position.top).real(position.right).real(position.bottom);
    if (auto blocked = call.blocked()) return *blocked;
    ArtboardProperties* p = objects(*call.app()).properties.find(properties);
    if (!p) return call.done(kBadParameterErr);
    change(*call.app(), *p, [&](HostArtboard& a) { a.bounds = position; });
    return call.done(kNoErr);
}

AIErr GetName(AIArtboardPropertiesRef properties, AIUnicodeStringRef name) {
    HostCall call(kSuite, "GetName");
    call.handle(properties).handle(name);
    if (auto blocked = call.blocked()) return *blocked;
    auto& strings = UnicodeStrings::of(*call.app());
    ArtboardProperties* p = objects(*call.app()).properties.find(properties);
    if (!p || !strings.find(name)) return call.done(kBadParameterErr);
    const std::string& text = target(*call.app(), *p).name;
    strings.setText(name, utf::decodeUtf8(text));
    call.outStr(text);
    return call.done(kNoErr);
}

AIErr SetName(AIArtboardPropertiesRef properties, AIUnicodeStringRef name) {
    HostCall call(kSuite, "SetName");
    const HostString* s = call.app() ? UnicodeStrings::of(*call.app()).find(name) : nullptr;
    const std::string text = s ? utf::encodeUtf8(s->text) : std::string();
    call.handle(properties).arg(s ? utf::quote(text) : handles::label(name));
    if (auto blocked = call.blocked()) return *blocked;
    ArtboardProperties* p = objects(*call.app()).properties.find(properties);
    if (!p || !s) return call.done(kBadParameterErr);
    change(*call.app(), *p, [&](HostArtboard& a) { a.name = text; });
    return call.done(kNoErr);
}

AIErr GetArtboardList(AIArtboardListRef* list) {
    HostCall call(kSuite, "GetArtboardList");
    if (auto blocked = call.blocked()) return *blocked;
    if (!list) return call.done(kBadParameterErr);
    Application& app = *call.app();
    const AIDocumentHandle document = Documents::of(app).current();
    if (!document) return call.done(kNoDocumentErr);
    *list = objects(app).lists.add<AIArtboardListRef>(ArtboardList{document});
    app.ledger().add(ledger_kind::kArtboardList, handles::label(*list), handles::label(document));
    call.outHandle(*list);
    return call.done(kNoErr);
}

AIErr ReleaseArtboardList(AIArtboardListRef list) {
    HostCall call(kSuite, "ReleaseArtboardList");
    call.handle(list);
    if (auto blocked = call.blocked()) return *blocked;
    Application& app = *call.app();
    if (!objects(app).lists.remove(list)) return call.done(kBadParameterErr);
    app.ledger().remove(ledger_kind::kArtboardList, handles::label(list));
    return call.done(kNoErr);
}

AIErr Delete(AIArtboardListRef list, ASInt32 index) {
    HostCall call(kSuite, "Delete");
    call.handle(list).num(index);
    if (auto blocked = call.blocked()) return *blocked;
    HostDocument* document = listDocument(*call.app(), list);
    // A document keeps at least one artboard.
    if (!document || !validIndex(*document, index) || document->artboards.size() < 2)
        return call.done(kBadParameterErr);
    Documents::removeArtboard(*document, static_cast<std::size_t>(index));
    return call.done(kNoErr);
}

AIErr GetCount(AIArtboardListRef list, ASInt32* count) {
    HostCall call(kSuite, "GetCount");
    call.handle(list);
    if (auto blocked = call.blocked()) return *blocked;
    const HostDocument* document = listDocument(*call.app(), list);
    if (!document || !count) return call.done(kBadParameterErr);
    *count = static_cast<ASInt32>(document->artboards.size());
    call.outNum(*count);
    return call.done(kNoErr);
}

AIErr GetActive(AIArtboardListRef list, ASInt32* index) {
    HostCall call(kSuite, "GetActive");
    call.handle(list);
    if (auto blocked = call.blocked()) return *blocked;
    const HostDocument* document = listDocument(*call.app(), list);
    // A document without artboards has no active one.
    if (!document || !index || !validIndex(*document, document->active)) return call.done(kBadParameterErr);
    *index = document->active;
    call.outNum(*index);
    return call.done(kNoErr);
}

AIErr GetArtboardProperties(AIArtboardListRef list, ASInt32 index, AIArtboardPropertiesRef properties) {
    HostCall call(kSuite, "GetArtboardProperties");
    call.handle(list).num(index).handle(properties);
    if (auto blocked = call.blocked()) return *blocked;
    Application& app = *call.app();
    const ArtboardList* l = objects(app).lists.find(list);
    const HostDocument* document = listDocument(app, list);
    ArtboardProperties* p = objects(app).properties.find(properties);
    if (!document || !validIndex(*document, index) || !p) return call.done(kBadParameterErr);
    p->copy = document->artboards[static_cast<std::size_t>(index)];
    p->document = l->document;
    call.outStr(p->copy.name);
    return call.done(kNoErr);
}

AIErr GetRulerOrigin(AIArtboardPropertiesRef properties, AIRealPoint* origin) {
    HostCall call(kSuite, "GetRulerOrigin");
    call.handle(properties);
    if (auto blocked = call.blocked()) return *blocked;
    ArtboardProperties* p = objects(*call.app()).properties.find(properties);
    if (!p || !origin) return call.done(kBadParameterErr);
    *origin = target(*call.app(), *p).rulerOrigin;
    call.outReal(origin->h).outReal(origin->v);
    return call.done(kNoErr);
}

AIErr SetRulerOrigin(AIArtboardPropertiesRef properties, AIRealPoint origin) {
    HostCall call(kSuite, "SetRulerOrigin");
    call.handle(properties).real(origin.h).real(origin.v);
    if (auto blocked = call.blocked()) return *blocked;
    ArtboardProperties* p = objects(*call.app()).properties.find(properties);
    if (!p) return call.done(kBadParameterErr);
    change(*call.app(), *p, [&](HostArtboard& a) { a.rulerOrigin = origin; });
    return call.done(kNoErr);
}

// The two one-byte properties.
template <bool HostArtboard::*Flag>
AIErr getFlag(const char* function, AIArtboardPropertiesRef properties, ASBoolean* value) {
    HostCall call(kSuite, function);
    call.handle(properties);
    if (auto blocked = call.blocked()) return *blocked;
    ArtboardProperties* p = objects(*call.app()).properties.find(properties);
    if (!p || !value) return call.done(kBadParameterErr);
    *value = target(*call.app(), *p).*Flag;
    call.outNum(*value);
    return call.done(kNoErr);
}

template <bool HostArtboard::*Flag>
AIErr setFlag(const char* function, AIArtboardPropertiesRef properties, ASBoolean value) {
    HostCall call(kSuite, function);
    call.handle(properties).num(value);
    if (auto blocked = call.blocked()) return *blocked;
    ArtboardProperties* p = objects(*call.app()).properties.find(properties);
    if (!p) return call.done(kBadParameterErr);
    change(*call.app(), *p, [&](HostArtboard& a) { a.*Flag = value != 0; });
    return call.done(kNoErr);
}

AIErr GetFlagA(AIArtboardPropertiesRef p, ASBoolean* v) { return getFlag<&HostArtboard::flagA>("GetFlagA", p, v); }
AIErr SetFlagA(AIArtboardPropertiesRef p, ASBoolean v) { return setFlag<&HostArtboard::flagA>("SetFlagA", p, v); }
AIErr GetFlagB(AIArtboardPropertiesRef p, ASBoolean* v) { return getFlag<&HostArtboard::flagB>("GetFlagB", p, v); }
AIErr SetFlagB(AIArtboardPropertiesRef p, ASBoolean v) { return setFlag<&HostArtboard::flagB>("SetFlagB", p, v); }

}  // namespace

namespace suites {
const SuiteDef& artboardSuite() {
    using T = AIArtboardSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIArtboardSuite, kAIArtboardSuiteVersion)
                                    .fn(&T::Init, "Init", &Init)
                                    .fn(&T::Dispose, "Dispose", &Dispose)
                                    .fn(&T::GetPosition, "GetPosition", &GetPosition)
                                    .fn(&T::SetPosition, "SetPosition", &SetPosition)
                                    .fn(&T::GetName, "GetName", &GetName)
                                    .fn(&T::SetName, "SetName", &SetName)
                                    .fn(&T::GetArtboardList, "GetArtboardList", &GetArtboardList)
                                    .fn(&T::ReleaseArtboardList, "ReleaseArtboardList", &ReleaseArtboardList)
                                    .fn(&T::Delete, "Delete", &Delete)
                                    .fn(&T::GetCount, "GetCount", &GetCount)
                                    .fn(&T::GetActive, "GetActive", &GetActive)
                                    .fn(&T::GetArtboardProperties, "GetArtboardProperties", &GetArtboardProperties)
                                    .fn(&T::GetRulerOrigin, "GetRulerOrigin", &GetRulerOrigin)
                                    .fn(&T::SetRulerOrigin, "SetRulerOrigin", &SetRulerOrigin)
                                    .fn(&T::GetFlagA, "GetFlagA", &GetFlagA)
                                    .fn(&T::SetFlagA, "SetFlagA", &SetFlagA)
                                    .fn(&T::GetFlagB, "GetFlagB", &GetFlagB)
                                    .fn(&T::SetFlagB, "SetFlagB", &SetFlagB)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
