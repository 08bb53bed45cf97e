// The getters of "ATE CharInspector Suite" 103 and "ATE ParaInspector Suite" 102 in the
// order of their tables, and the array kinds their lists arrive in. X-macros: the includer
// defines the macros it expands.
//   ATE_CHAR_INSPECTOR(X, G) / ATE_PARA_INSPECTOR(X, G): X(name, Name, Array, entry,
//     attribute) for a getter at `entry` (counted from 0) handing out an "ATE <Array> Suite"
//     array of the feature whose features-suite getter sits at `attribute` (-1: none);
//     G(entry, count) for `count` placeholder entries from `entry`.
//   ATE_INSPECTOR_ARRAYS(X): X(Array, ItemType): an array kind and the host type of its items.
#pragma once

// The first getter is entry 4 because the suite table holds the common entries at 0 to 2 and a
// placeholder at 3. Each G keeps later entries at the host's places: G(35, 22) fills 35 to 56, so
// noBreak lands at 57, and sdk/ate_inspector_suites.h checks every X entry with a static_assert.
// The attribute column is not aligned with the entry. Font 4 maps to feature getter 5,
// syntheticBold and syntheticItalic have none (-1), and autoLeading 10 maps to 9. From
// fontCapsOption on the two numbers match until noBreak 57 maps to 58. autoKernType and language
// have no getter here.
#define ATE_CHAR_INSPECTOR(X, G)                                                   \
    X(font, Font, ArrayFontRef, 4, 5)                                              \
    X(fontSize, FontSize, ArrayReal, 5, 6)                                         \
    X(horizontalScale, HorizontalScale, ArrayReal, 6, 7)                           \
    X(verticalScale, VerticalScale, ArrayReal, 7, 8)                               \
    X(syntheticBold, SyntheticBold, ArrayBool, 8, -1)                              \
    X(syntheticItalic, SyntheticItalic, ArrayBool, 9, -1)                          \
    X(autoLeading, AutoLeading, ArrayBool, 10, 9)                                  \
    X(leading, Leading, ArrayReal, 11, 10)                                         \
    X(tracking, Tracking, ArrayInteger, 12, 11)                                    \
    X(baselineShift, BaselineShift, ArrayReal, 13, 12)                             \
    X(characterRotation, CharacterRotation, ArrayReal, 14, 13)                     \
    X(fontCapsOption, FontCapsOption, ArrayFontCapsOption, 15, 15)                 \
    X(fontBaselineOption, FontBaselineOption, ArrayFontBaselineOption, 16, 16)     \
    X(fontOpenTypePositionOption, FontOpenTypePositionOption,                      \
      ArrayFontOpenTypePositionOption, 17, 17)                                     \
    X(strikethroughPosition, StrikethroughPosition, ArrayStrikethroughPosition, 18, 18) \
    X(underlinePosition, UnderlinePosition, ArrayUnderlinePosition, 19, 19)        \
    X(underlineOffset, UnderlineOffset, ArrayReal, 20, 20)                         \
    X(ligature, Ligature, ArrayBool, 21, 21)                                       \
    X(discretionaryLigatures, DiscretionaryLigatures, ArrayBool, 22, 22)           \
    X(contextualLigatures, ContextualLigatures, ArrayBool, 23, 23)                 \
    X(alternateLigatures, AlternateLigatures, ArrayBool, 24, 24)                   \
    X(oldStyle, OldStyle, ArrayBool, 25, 25)                                       \
    X(fractions, Fractions, ArrayBool, 26, 26)                                     \
    X(ordinals, Ordinals, ArrayBool, 27, 27)                                       \
    X(swash, Swash, ArrayBool, 28, 28)                                             \
    X(titling, Titling, ArrayBool, 29, 29)                                         \
    X(connectionForms, ConnectionForms, ArrayBool, 30, 30)                         \
    X(stylisticAlternates, StylisticAlternates, ArrayBool, 31, 31)                 \
    G(32, 1)                                                                       \
    X(ornaments, Ornaments, ArrayBool, 33, 33)                                     \
    X(figureStyle, FigureStyle, ArrayFigureStyle, 34, 34)                          \
    G(35, 22)                                                                      \
    X(noBreak, NoBreak, ArrayBool, 57, 58)                                         \
    X(fillColor, FillColor, ArrayApplicationPaintRef, 58, 59)                      \
    X(strokeColor, StrokeColor, ArrayApplicationPaintRef, 59, 60)                  \
    X(fill, Fill, ArrayBool, 60, 61)                                               \
    X(stroke, Stroke, ArrayBool, 61, 62)                                           \
    X(fillFirst, FillFirst, ArrayBool, 62, 63)                                     \
    X(fillOverPrint, FillOverPrint, ArrayBool, 63, 64)                             \
    X(strokeOverPrint, StrokeOverPrint, ArrayBool, 64, 65)                         \
    X(lineCap, LineCap, ArrayLineCapType, 65, 66)                                  \
    X(lineJoin, LineJoin, ArrayLineJoinType, 66, 67)                               \
    X(lineWidth, LineWidth, ArrayReal, 67, 68)                                     \
    X(miterLimit, MiterLimit, ArrayReal, 68, 69)                                   \
    X(lineDashOffset, LineDashOffset, ArrayReal, 69, 70)                           \
    X(lineDashArray, LineDashArray, ArrayArrayReal, 70, 71)                        \
    G(71, 11)                                                                      \
    X(fillVisible, FillVisible, ArrayBool, 82, 241)                                \
    X(strokeVisible, StrokeVisible, ArrayBool, 83, 242)                            \
    X(fillBackgroundColor, FillBackgroundColor, ArrayApplicationPaintRef, 84, 247) \
    X(fillBackground, FillBackground, ArrayBool, 85, 248)

// Entries 4 to 29 map to feature getter entry + 1 (justification 4 → 5, leadingType 29 → 30). Max
// precedes min here, as in the host's feature positions (maxWordSpacing 19 → 20, minWordSpacing 20
// → 21). tabStops and defaultCharFeatures have no getter in this list, and G(30, 1) holds entry
// 30. G(32, 10) and G(43, 3) fill 32 to 41 and 43 to 45. That places everyLineComposer at 42 and
// composerEngine at 46, which maps to feature getter 131.
#define ATE_PARA_INSPECTOR(X, G)                                                         \
    X(justification, Justification, ArrayParagraphJustification, 4, 5)                   \
    X(firstLineIndent, FirstLineIndent, ArrayReal, 5, 6)                                 \
    X(startIndent, StartIndent, ArrayReal, 6, 7)                                         \
    X(endIndent, EndIndent, ArrayReal, 7, 8)                                             \
    X(spaceBefore, SpaceBefore, ArrayReal, 8, 9)                                         \
    X(spaceAfter, SpaceAfter, ArrayReal, 9, 10)                                          \
    X(autoHyphenate, AutoHyphenate, ArrayBool, 10, 11)                                   \
    X(hyphenatedWordSize, HyphenatedWordSize, ArrayInteger, 11, 12)                      \
    X(preHyphenSize, PreHyphenSize, ArrayInteger, 12, 13)                                \
    X(postHyphenSize, PostHyphenSize, ArrayInteger, 13, 14)                              \
    X(consecutiveHyphenLimit, ConsecutiveHyphenLimit, ArrayInteger, 14, 15)              \
    X(hyphenationZone, HyphenationZone, ArrayReal, 15, 16)                               \
    X(hyphenateCapitalized, HyphenateCapitalized, ArrayBool, 16, 17)                     \
    X(hyphenationPreference, HyphenationPreference, ArrayReal, 17, 18)                   \
    X(desiredWordSpacing, DesiredWordSpacing, ArrayReal, 18, 19)                         \
    X(maxWordSpacing, MaxWordSpacing, ArrayReal, 19, 20)                                 \
    X(minWordSpacing, MinWordSpacing, ArrayReal, 20, 21)                                 \
    X(desiredLetterSpacing, DesiredLetterSpacing, ArrayReal, 21, 22)                     \
    X(maxLetterSpacing, MaxLetterSpacing, ArrayReal, 22, 23)                             \
    X(minLetterSpacing, MinLetterSpacing, ArrayReal, 23, 24)                             \
    X(desiredGlyphScaling, DesiredGlyphScaling, ArrayReal, 24, 25)                       \
    X(maxGlyphScaling, MaxGlyphScaling, ArrayReal, 25, 26)                               \
    X(minGlyphScaling, MinGlyphScaling, ArrayReal, 26, 27)                               \
    X(singleWordJustification, SingleWordJustification, ArrayParagraphJustification, 27, 28) \
    X(autoLeadingPercentage, AutoLeadingPercentage, ArrayReal, 28, 29)                   \
    X(leadingType, LeadingType, ArrayLeadingType, 29, 30)                                \
    G(30, 1)                                                                             \
    X(defaultTabWidth, DefaultTabWidth, ArrayReal, 31, 32)                               \
    G(32, 10)                                                                            \
    X(everyLineComposer, EveryLineComposer, ArrayBool, 42, 43)                           \
    G(43, 3)                                                                             \
    X(composerEngine, ComposerEngine, ArrayComposerEngine, 46, 131)

// ArrayReal is declared with the feature suites (sdk/ate_feature_suites.h).
#define ATE_INSPECTOR_ARRAYS(X)                         \
    X(ArrayBool, ATE::ATEBool8)                         \
    X(ArrayInteger, ASInt32)                            \
    X(ArrayFontRef, ATE::FontRef)                       \
    X(ArrayApplicationPaintRef, ATE::ApplicationPaintRef) \
    X(ArrayArrayReal, ATE::ArrayRealRef)                \
    X(ArrayFontCapsOption, ASInt32)                     \
    X(ArrayFontBaselineOption, ASInt32)                 \
    X(ArrayFontOpenTypePositionOption, ASInt32)         \
    X(ArrayStrikethroughPosition, ASInt32)              \
    X(ArrayUnderlinePosition, ASInt32)                  \
    X(ArrayFigureStyle, ASInt32)                        \
    X(ArrayLineCapType, ASInt32)                        \
    X(ArrayLineJoinType, ASInt32)                       \
    X(ArrayParagraphJustification, ASInt32)             \
    X(ArrayLeadingType, ASInt32)                        \
    X(ArrayComposerEngine, ASInt32)
