// "AI Art Style Parser Suite" 9: a style taken apart. A parser is counted in the ledger
// (kind `style parser`) from NewParser to DisposeParser; a parse copies what the style holds
// then, so it outlives the style and its document. The parts it hands out (effects, paint
// fields, the blend field) are handles that die when it is parsed again or disposed.
#include <sdk/ai_art_style_parser.h>

#include <optional>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

struct Parser {
    // Holds a copy of the style's contents from the last parse.
    std::optional<ArtStyleSpec> parsed;  // none before a successful parse
};

// A part: the parser that handed it out and where it stands in the parse.
struct Part {
    // Parts from pre-effects and post-effects share one table, and a part stores only its index
    // within its list.
    AIStyleParser parser = nullptr;
    // The blend field part always has index 0.
    std::int32_t index = 0;
};

// A handle table for parsers and one for each kind of part, each named by its label.
struct StyleParsers : Application::Component {
    HandleTable<Parser> parsers{"style parser"};
    HandleTable<Part> effects{"parser effect"};
    HandleTable<Part> fields{"parser paint field"};
    HandleTable<Part> blends{"parser blend field"};

    // One shared instance per application, created through the component lookup.
    static StyleParsers& of(HostCall& call) { return call.app().component<StyleParsers>(); }

    // Drops every part this parser handed out from all three part tables, so old part handles no
    // longer resolve after a new parse or a dispose.
    void forgetParts(AIStyleParser parser) {
        for (HandleTable<Part>* table : {&effects, &fields, &blends})
            erase_if(table->live(), [parser](const auto& entry) { return entry.second.parser == parser; });
    }

    // Null both for an unknown parser and for one with no successful parse.
    const ArtStyleSpec* parsed(AIStyleParser parser) {
        Parser* found = parsers.find(parser);
        return found && found->parsed ? &*found->parsed : nullptr;
    }
};

template <class H>
AIErr handOut(HostCall& call, HandleTable<Part>& table, AIStyleParser parser, std::int32_t index, H* out) {
    *out = table.add<H>(Part{parser, index});
    call.outHandle(*out);
    return kNoErr;
}

AIErr NewParser(HostCall& call, AIStyleParser* parser) {
    if (!parser) return kBadParameterErr;
    *parser = StyleParsers::of(call).parsers.add<AIStyleParser>(Parser{});
    call.app().ledger().add(ledger_kind::kStyleParser, handles::label(*parser));
    call.outHandle(*parser);
    return kNoErr;
}

AIErr DisposeParser(HostCall& call, AIStyleParser parser) {
    StyleParsers& state = StyleParsers::of(call);
    if (!state.parsers.contains(parser)) return kBadParameterErr;
    // Parts are dropped before the parser itself, so none is left pointing at a dead parser.
    state.forgetParts(parser);
    state.parsers.remove(parser);
    call.app().ledger().remove(ledger_kind::kStyleParser, handles::label(parser));
    return kNoErr;
}

// A dead style leaves the parser unparsed and answers 'PARM'.
AIErr ParseStyle(HostCall& call, AIStyleParser parser, AIArtStyleHandle style) {
    StyleParsers& state = StyleParsers::of(call);
    Parser* found = state.parsers.find(parser);
    if (!found) return kBadParameterErr;
    // Old parts are dropped even if this parse fails.
    state.forgetParts(parser);
    Documents& documents = Documents::of(call.app());
    // A failed lookup stores an empty result, so a failed parse also discards the previous one.
    found->parsed = documents.artStyles().contents(style, documents.artwork());
    return found->parsed ? kNoErr : kBadParameterErr;
}

Answer<AIBoolean> IsStyleParseable(HostCall& call, AIStyleParser parser) {
    // True only after a successful parse that has not since been replaced by a failed one.
    return AIBoolean{StyleParsers::of(call).parsed(parser) ? 1 : 0};
}

// The counts of an unparsed or dead parser are 0.
template <auto Member>
Answer<ASInt32> count(HostCall& call, AIStyleParser parser) {
    const ArtStyleSpec* spec = StyleParsers::of(call).parsed(parser);
    // Member selects which list of the parsed spec is counted.
    return static_cast<ASInt32>(spec ? (spec->*Member).size() : 0);
}

template <auto Member, class H>
AIErr nth(HostCall& call, HandleTable<Part> StyleParsers::*table, AIStyleParser parser, ASInt32 n, H* out) {
    StyleParsers& state = StyleParsers::of(call);
    const ArtStyleSpec* spec = state.parsed(parser);
    // Accepts n from 0 up to one less than the list size; with two pre-effects, n = 2 is refused.
    if (!spec || !out || n < 0 || static_cast<std::size_t>(n) >= (spec->*Member).size()) return kBadParameterErr;
    return handOut(call, state.*table, parser, n, out);
}

AIErr GetNthPreEffect(HostCall& call, AIStyleParser parser, ASInt32 n, AIParserLiveEffect* effect) {
    return nth<&ArtStyleSpec::preEffects>(call, &StyleParsers::effects, parser, n, effect);
}

AIErr GetNthPostEffect(HostCall& call, AIStyleParser parser, ASInt32 n, AIParserLiveEffect* effect) {
    return nth<&ArtStyleSpec::postEffects>(call, &StyleParsers::effects, parser, n, effect);
}

AIErr GetNthPaintField(HostCall& call, AIStyleParser parser, ASInt32 n, AIParserPaintField* field) {
    return nth<&ArtStyleSpec::fields>(call, &StyleParsers::fields, parser, n, field);
}

AIErr GetStyleBlendField(HostCall& call, AIStyleParser parser, AIParserBlendField* blend) {
    StyleParsers& state = StyleParsers::of(call);
    // A blend field is handed out whenever the parser holds a parse, with no further check.
    if (!state.parsed(parser) || !blend) return kBadParameterErr;
    return handOut(call, state.blends, parser, 0, blend);
}

// The first fill (or stroke) field; null, and 0, when the style has none.
template <bool Stroke>
AIErr focusField(HostCall& call, AIStyleParser parser, AIParserPaintField* field) {
    StyleParsers& state = StyleParsers::of(call);
    const ArtStyleSpec* spec = state.parsed(parser);
    if (!spec || !field) return kBadParameterErr;
    // Takes the first field whose stroke flag matches; for fields [stroke, fill], GetFocusFill
    // hands out index 1.
    for (std::size_t i = 0; i < spec->fields.size(); ++i)
        if (spec->fields[i].stroke == Stroke) return handOut(call, state.fields, parser, static_cast<std::int32_t>(i), field);
    *field = nullptr;
    call.outHandle(nullptr);
    return kNoErr;
}

AIErr GetFocusFill(HostCall& call, AIStyleParser parser, AIParserPaintField* field) { return focusField<false>(call, parser, field); }
AIErr GetFocusStroke(HostCall& call, AIStyleParser parser, AIParserPaintField* field) { return focusField<true>(call, parser, field); }

template <bool Stroke>
Answer<AIBoolean> hasField(HostCall& call, AIStyleParser parser) {
    const ArtStyleSpec* spec = StyleParsers::of(call).parsed(parser);
    // An unparsed or unknown parser reports no field of either kind.
    if (!spec) return AIBoolean{0};
    for (const StylePaintField& field : spec->fields)
        if (field.stroke == Stroke) return AIBoolean{1};
    return AIBoolean{0};
}

Answer<AIBoolean> StyleHasEffects(HostCall& call, AIStyleParser parser) {
    const ArtStyleSpec* spec = StyleParsers::of(call).parsed(parser);
    // Effects in either the pre-effect list or the post-effect list count.
    return AIBoolean{spec && (!spec->preEffects.empty() || !spec->postEffects.empty()) ? 1 : 0};
}

Answer<AIBoolean> StyleHasTransparency(HostCall& call, AIStyleParser parser, AIBoolean* detail) {
    const ArtStyleSpec* spec = StyleParsers::of(call).parsed(parser);
    // A style counts as transparent when its blend mode is nonzero or its opacity is below 1.
    const bool transparent = spec && (spec->blend.mode != 0 || spec->blend.opacity < 1);
    // The optional detail out-parameter receives the same answer as the return value.
    if (detail) *detail = transparent ? 1 : 0;
    return AIBoolean{transparent ? 1 : 0};
}

}  // namespace

namespace suites {
const SuiteDef& artStyleParserSuite() {
    using T = AIArtStyleParserSuite;
    static T table{};
    // The three count entries share one template, and each is given the member pointer of the list
    // it counts.
    static const SuiteDef def =
        SuiteBuilder(table, kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion)
            .fn<&T::NewParser, &NewParser>("NewParser")
            .fn<&T::DisposeParser, &DisposeParser>("DisposeParser")
            .releases(ledger_kind::kStyleParser)
            .fn<&T::ParseStyle, &ParseStyle>("ParseStyle")
            .fn<&T::IsStyleParseable, &IsStyleParseable>("IsStyleParseable")
            .fn<&T::CountPreEffects, &count<&ArtStyleSpec::preEffects>>("CountPreEffects")
            .fn<&T::CountPostEffects, &count<&ArtStyleSpec::postEffects>>("CountPostEffects")
            .fn<&T::CountPaintFields, &count<&ArtStyleSpec::fields>>("CountPaintFields")
            .fn<&T::GetNthPreEffect, &GetNthPreEffect>("GetNthPreEffect")
            .fn<&T::GetNthPostEffect, &GetNthPostEffect>("GetNthPostEffect")
            .fn<&T::GetNthPaintField, &GetNthPaintField>("GetNthPaintField")
            .fn<&T::GetStyleBlendField, &GetStyleBlendField>("GetStyleBlendField")
            .fn<&T::GetFocusFill, &GetFocusFill>("GetFocusFill")
            .fn<&T::GetFocusStroke, &GetFocusStroke>("GetFocusStroke")
            .fn<&T::StyleHasFill, &hasField<false>>("StyleHasFill")
            .fn<&T::StyleHasStroke, &hasField<true>>("StyleHasStroke")
            .fn<&T::StyleHasEffects, &StyleHasEffects>("StyleHasEffects")
            .fn<&T::StyleHasTransparency, &StyleHasTransparency>("StyleHasTransparency")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
