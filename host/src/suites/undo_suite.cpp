// "AI Undo Suite" 12: the texts and kind of the current change, and taking back the
// changes of the current step. The host has no document history to undo yet: what the
// plug-in sets is kept and traced.
#include <sdk/ai_undo.h>

#include <string>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAIUndoSuite;

struct CurrentChange : Application::Component {
    std::string undoText;
    std::string redoText;
    ASInt32 kind = kAIStandardUndoContext;
};

AIErr SetUndoTextUS(AIUnicodeStringRef undoText, AIUnicodeStringRef redoText) {
    HostCall call(kSuite, "SetUndoTextUS");
    UnicodeStrings* strings = call.app() ? &UnicodeStrings::of(*call.app()) : nullptr;
    const HostString* undo = strings ? strings->find(undoText) : nullptr;
    const HostString* redo = strings ? strings->find(redoText) : nullptr;
    if (call.tracing()) {
        call.arg(undo ? utf::quote(utf::encodeUtf8(undo->text)) : handles::label(undoText));
        call.arg(redo ? utf::quote(utf::encodeUtf8(redo->text)) : handles::label(redoText));
    }
    if (auto blocked = call.blocked()) return *blocked;
    if (!undo || !redo) return call.done(kBadParameterErr);
    CurrentChange& change = call.app()->component<CurrentChange>();
    change.undoText = utf::encodeUtf8(undo->text);
    change.redoText = utf::encodeUtf8(redo->text);
    return call.done(kNoErr);
}

AIErr UndoChanges() {
    HostCall call(kSuite, "UndoChanges");
    if (auto blocked = call.blocked()) return *blocked;
    return call.done(kNoErr);
}

AIErr SetKind(ASInt32 kind) {
    HostCall call(kSuite, "SetKind");
    call.num(kind);
    if (auto blocked = call.blocked()) return *blocked;
    if (kind < kAIStandardUndoContext || kind > kAIAppendUndoContext) return call.done(kBadParameterErr);
    call.app()->component<CurrentChange>().kind = kind;
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& undoSuite() {
    using T = AIUndoSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIUndoSuite, kAIUndoSuiteVersion)
                                    .fn(&T::SetUndoTextUS, "SetUndoTextUS", &SetUndoTextUS)
                                    .fn(&T::UndoChanges, "UndoChanges", &UndoChanges)
                                    .fn(&T::SetKind, "SetKind", &SetKind)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
