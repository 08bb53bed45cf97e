// The lists the text holders hand out, built from the host's iterators: one holder per
// item in the iterator's order, null items left out. A host error while a list is built
// gives back every use already in it and deletes it before the error passes on. The
// caller owns the returned list and one use of every holder in it.
//
// The `...Of(source)` forms take any text object with the host's iterator getters (a range,
// a range set, a story, a story set, a paragraph). They ask for the iterator only while the
// suites of the iterator and of its items are held, since a reference handed out under a
// refused suite could never be given back; otherwise the list is empty.
#pragma once
#include <sdk/ate_wrappers.h>

#include "aip/text/TextArt.h"
#include "aip/text/TextRegistry.h"
#include "core/utils/Vector.h"

namespace zel::aip {

class TextPara;
class TextRange;
class TextWord;

utils::Vector<TextPara*>* paragraphsIn(const ATE::IParagraphsIterator& iterator);
utils::Vector<TextRange*>* runsIn(const ATE::ITextRunsIterator& iterator);
// Each word becomes a words iterator of its own over a new set that holds only its range.
utils::Vector<TextWord*>* wordsIn(const ATE::IWordsIterator& iterator);
// One text art per frame with an art, in the iterator's order; the caller deletes them.
utils::Vector<TextArt*>* textArtsIn(const ATE::ITextFramesIterator& iterator);

// A new text art owning a new art over the frame's art; null for a null frame or when
// "AI Text Frame Suite" gives no art for it.
TextArt* textArtOfFrame(const ATE::ITextFrame& frame);

template <class Source>
utils::Vector<TextPara*>* paragraphsOf(const Source& source) {
    if (!textSuitesHeld<ATE::IParagraphsIterator, ATE::IParagraph>()) return new utils::Vector<TextPara*>();
    return paragraphsIn(source.GetParagraphsIterator());
}

template <class Source>
utils::Vector<TextRange*>* runsOf(const Source& source) {
    if (!textSuitesHeld<ATE::ITextRunsIterator, ATE::ITextRange>()) return new utils::Vector<TextRange*>();
    return runsIn(source.GetTextRunsIterator());
}

template <class Source>
utils::Vector<TextWord*>* wordsOf(const Source& source) {
    if (!textSuitesHeld<ATE::IWordsIterator, ATE::ITextRange, ATE::ITextRanges>()) return new utils::Vector<TextWord*>();
    return wordsIn(source.GetWordsIterator());
}

template <class Source>
utils::Vector<TextArt*>* textArtsOf(const Source& source) {
    if (!textSuitesHeld<ATE::ITextFramesIterator>() || !textFrameSuitesHeld()) return new utils::Vector<TextArt*>();
    return textArtsIn(source.GetTextFramesIterator());
}

}  // namespace zel::aip
