// "AI Undo Suite" 12: the texts and kind of the current change, and taking back the
// changes of the current step. The host keeps no document history to undo: what the
// plug-in sets is kept and traced.
#include <sdk/ai_undo.h>

#include <string>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

struct CurrentChange : Application::Component {
    std::string undoText;
    std::string redoText;
    ASInt32 kind = kAIStandardUndoContext;
};

AIErr SetUndoTextUS(HostCall& call, AIUnicodeStringRef undoText, AIUnicodeStringRef redoText) {
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    const HostString* undo = strings.find(undoText);
    const HostString* redo = strings.find(redoText);
    if (!undo || !redo) return kBadParameterErr;
    CurrentChange& change = call.app().component<CurrentChange>();
    change.undoText = utf::encodeUtf8(undo->text);
    change.redoText = utf::encodeUtf8(redo->text);
    return kNoErr;
}

AIErr UndoChanges(HostCall&) { return kNoErr; }

AIErr SetKind(HostCall& call, ASInt32 kind) {
    if (kind < kAIStandardUndoContext || kind > kAIAppendUndoContext) return kBadParameterErr;
    call.app().component<CurrentChange>().kind = kind;
    return kNoErr;
}

// The trace shows the two texts.
void recordSetUndoTextUS(HostCall& call, AIUnicodeStringRef undoText, AIUnicodeStringRef redoText) {
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    call.arg(strings.traced(undoText)).arg(strings.traced(redoText));
}

}  // namespace

namespace suites {
const SuiteDef& undoSuite() {
    using T = AIUndoSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIUndoSuite, kAIUndoSuiteVersion)
                                    .fn<&T::SetUndoTextUS, &SetUndoTextUS, &recordSetUndoTextUS>("SetUndoTextUS")
                                    .fn<&T::UndoChanges, &UndoChanges>("UndoChanges")
                                    .fn<&T::SetKind, &SetKind>("SetKind")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
