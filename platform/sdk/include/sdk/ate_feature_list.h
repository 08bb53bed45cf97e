// The character and paragraph feature attributes of the text engine, with the positions
// (counted from 0) of their entries in "ATE CharFeatures Suite" 103 and "ATE ParaFeatures
// Suite" 102. Every list is an X-macro: the includer defines the macro it expands.
//   ATE_CHAR_FEATURES(X): X(name, Name, Kind, get, set, clear), in the order the public
//     handle presents its getters: ATE_CHAR_STYLE_FEATURES, then ATE_CHAR_LANGUAGE.
//   ATE_PARA_FEATURES(X): X(name, Name, Kind, get, set).
//   ATE_PARA_CLEARERS(X): X(Name, clear, first, second, third): the attributes (by getter
//     position) a clearer makes unassigned; -1 fills the unused places.
// Kinds: Real (float at the host), Int, Bool, Enum (the host's value), Font, Paint, Reals
// (a real array), TabStops, CharFeatures.
#pragma once

// Setter and clearer positions follow the getter by fixed steps. For getters 5 to 34 the setter is
// getter + 78 and the clearer is getter + 156 (fontSize: 6, 84, 162). From getter 58 to 71 the
// setter is still + 78 but the clearer is + 153 (noBreak: 58, 136, 211). No row has getter 32. The
// four rows numbered 241 to 252 keep neither step, and their getters, setters and clearers sit in
// pairs. Rows put fill before stroke, so getter positions do not ascend down the list (fill 61
// comes before strokeColor 60).
#define ATE_CHAR_STYLE_FEATURES(X) \
    X(font, Font, Font, 5, 83, 161) \
    X(fontSize, FontSize, Real, 6, 84, 162) \
    X(horizontalScale, HorizontalScale, Real, 7, 85, 163) \
    X(verticalScale, VerticalScale, Real, 8, 86, 164) \
    X(autoLeading, AutoLeading, Bool, 9, 87, 165) \
    X(leading, Leading, Real, 10, 88, 166) \
    X(tracking, Tracking, Int, 11, 89, 167) \
    X(baselineShift, BaselineShift, Real, 12, 90, 168) \
    X(characterRotation, CharacterRotation, Real, 13, 91, 169) \
    X(autoKernType, AutoKernType, Enum, 14, 92, 170) \
    X(fontCapsOption, FontCapsOption, Enum, 15, 93, 171) \
    X(fontBaselineOption, FontBaselineOption, Enum, 16, 94, 172) \
    X(fontOpenTypePositionOption, FontOpenTypePositionOption, Enum, 17, 95, 173) \
    X(strikethroughPosition, StrikethroughPosition, Enum, 18, 96, 174) \
    X(underlinePosition, UnderlinePosition, Enum, 19, 97, 175) \
    X(underlineOffset, UnderlineOffset, Real, 20, 98, 176) \
    X(ligature, Ligature, Bool, 21, 99, 177) \
    X(discretionaryLigatures, DiscretionaryLigatures, Bool, 22, 100, 178) \
    X(contextualLigatures, ContextualLigatures, Bool, 23, 101, 179) \
    X(alternateLigatures, AlternateLigatures, Bool, 24, 102, 180) \
    X(oldStyle, OldStyle, Bool, 25, 103, 181) \
    X(fractions, Fractions, Bool, 26, 104, 182) \
    X(ordinals, Ordinals, Bool, 27, 105, 183) \
    X(swash, Swash, Bool, 28, 106, 184) \
    X(titling, Titling, Bool, 29, 107, 185) \
    X(connectionForms, ConnectionForms, Bool, 30, 108, 186) \
    X(stylisticAlternates, StylisticAlternates, Bool, 31, 109, 187) \
    X(ornaments, Ornaments, Bool, 33, 111, 189) \
    X(figureStyle, FigureStyle, Enum, 34, 112, 190) \
    X(noBreak, NoBreak, Bool, 58, 136, 211) \
    X(fillColor, FillColor, Paint, 59, 137, 212) \
    X(fill, Fill, Bool, 61, 139, 214) \
    X(fillVisible, FillVisible, Bool, 241, 243, 245) \
    X(strokeColor, StrokeColor, Paint, 60, 138, 213) \
    X(stroke, Stroke, Bool, 62, 140, 215) \
    X(strokeVisible, StrokeVisible, Bool, 242, 244, 246) \
    X(fillFirst, FillFirst, Bool, 63, 141, 216) \
    X(fillOverPrint, FillOverPrint, Bool, 64, 142, 217) \
    X(strokeOverPrint, StrokeOverPrint, Bool, 65, 143, 218) \
    X(fillBackgroundColor, FillBackgroundColor, Paint, 247, 249, 251) \
    X(fillBackground, FillBackground, Bool, 248, 250, 252) \
    X(lineCap, LineCap, Enum, 66, 144, 219) \
    X(lineJoin, LineJoin, Enum, 67, 145, 220) \
    X(lineWidth, LineWidth, Real, 68, 146, 221) \
    X(miterLimit, MiterLimit, Real, 69, 147, 222) \
    X(lineDashOffset, LineDashOffset, Real, 70, 148, 223) \
    X(lineDashArray, LineDashArray, Reals, 71, 149, 224)

// Language has its own list so an includer can expand ATE_CHAR_STYLE_FEATURES alone and leave it
// out. Its positions keep the early steps: 40, then 40 + 78, then 40 + 156.
#define ATE_CHAR_LANGUAGE(X) X(language, Language, Enum, 40, 118, 196)

// The style rows expand first and language last, so whatever is built from this list puts language
// after lineDashArray.
#define ATE_CHAR_FEATURES(X) ATE_CHAR_STYLE_FEATURES(X) ATE_CHAR_LANGUAGE(X)

// This list has no clearer column because ATE_PARA_CLEARERS holds the clearers, and one clearer
// can cover several attributes. The setter is getter + 43 up to getter 44 (justification 5 → 48,
// defaultCharFeatures 44 → 87), but composerEngine breaks that step at 131, 132. For word spacing,
// letter spacing and glyph scaling the rows list min before max, while the host puts max first
// (maxWordSpacing 20, minWordSpacing 21). Code must therefore go by the numbers, not by the row
// order.
#define ATE_PARA_FEATURES(X) \
    X(justification, Justification, Enum, 5, 48) \
    X(firstLineIndent, FirstLineIndent, Real, 6, 49) \
    X(startIndent, StartIndent, Real, 7, 50) \
    X(endIndent, EndIndent, Real, 8, 51) \
    X(spaceBefore, SpaceBefore, Real, 9, 52) \
    X(spaceAfter, SpaceAfter, Real, 10, 53) \
    X(autoHyphenate, AutoHyphenate, Bool, 11, 54) \
    X(hyphenatedWordSize, HyphenatedWordSize, Int, 12, 55) \
    X(preHyphenSize, PreHyphenSize, Int, 13, 56) \
    X(postHyphenSize, PostHyphenSize, Int, 14, 57) \
    X(consecutiveHyphenLimit, ConsecutiveHyphenLimit, Int, 15, 58) \
    X(hyphenationZone, HyphenationZone, Real, 16, 59) \
    X(hyphenateCapitalized, HyphenateCapitalized, Bool, 17, 60) \
    X(hyphenationPreference, HyphenationPreference, Real, 18, 61) \
    X(desiredWordSpacing, DesiredWordSpacing, Real, 19, 62) \
    X(minWordSpacing, MinWordSpacing, Real, 21, 64) \
    X(maxWordSpacing, MaxWordSpacing, Real, 20, 63) \
    X(desiredLetterSpacing, DesiredLetterSpacing, Real, 22, 65) \
    X(minLetterSpacing, MinLetterSpacing, Real, 24, 67) \
    X(maxLetterSpacing, MaxLetterSpacing, Real, 23, 66) \
    X(desiredGlyphScaling, DesiredGlyphScaling, Real, 25, 68) \
    X(minGlyphScaling, MinGlyphScaling, Real, 27, 70) \
    X(maxGlyphScaling, MaxGlyphScaling, Real, 26, 69) \
    X(singleWordJustification, SingleWordJustification, Enum, 28, 71) \
    X(autoLeadingPercentage, AutoLeadingPercentage, Real, 29, 72) \
    X(leadingType, LeadingType, Enum, 30, 73) \
    X(tabStops, TabStops, TabStops, 31, 74) \
    X(defaultTabWidth, DefaultTabWidth, Real, 32, 75) \
    X(everyLineComposer, EveryLineComposer, Bool, 43, 86) \
    X(defaultCharFeatures, DefaultCharFeatures, CharFeatures, 44, 87) \
    X(composerEngine, ComposerEngine, Enum, 131, 132)

// Each clearer names up to three getter positions, and -1 stands for no attribute. The clearer
// equals getter + 86 only up to HyphenationPreference (18 → 104). WordSpacing at 105 then clears
// the desired, max and min spacing (19, 20, 21), and the later clearers shift, so
// SingleWordJustification is 108, not 28 + 86. DefaultTabWidth (getter 32) has no clearer here.
#define ATE_PARA_CLEARERS(X) \
    X(Justification, 91, 5, -1, -1) \
    X(FirstLineIndent, 92, 6, -1, -1) \
    X(StartIndent, 93, 7, -1, -1) \
    X(EndIndent, 94, 8, -1, -1) \
    X(SpaceBefore, 95, 9, -1, -1) \
    X(SpaceAfter, 96, 10, -1, -1) \
    X(AutoHyphenate, 97, 11, -1, -1) \
    X(HyphenatedWordSize, 98, 12, -1, -1) \
    X(PreHyphenSize, 99, 13, -1, -1) \
    X(PostHyphenSize, 100, 14, -1, -1) \
    X(ConsecutiveHyphenLimit, 101, 15, -1, -1) \
    X(HyphenationZone, 102, 16, -1, -1) \
    X(HyphenateCapitalized, 103, 17, -1, -1) \
    X(HyphenationPreference, 104, 18, -1, -1) \
    X(WordSpacing, 105, 19, 20, 21) \
    X(LetterSpacing, 106, 22, 23, 24) \
    X(GlyphScaling, 107, 25, 26, 27) \
    X(SingleWordJustification, 108, 28, -1, -1) \
    X(AutoLeadingPercentage, 109, 29, -1, -1) \
    X(LeadingType, 110, 30, -1, -1) \
    X(TabStops, 111, 31, -1, -1) \
    X(EveryLineComposer, 121, 43, -1, -1) \
    X(DefaultCharFeatures, 122, 44, -1, -1) \
    X(ComposerEngine, 133, 131, -1, -1)
