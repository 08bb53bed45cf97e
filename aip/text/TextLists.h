// The lists the text holders hand out, built from the host's iterators: one holder per
// item in the iterator's order, null items left out. A host error while a list is built
// gives back every use already in it and deletes it before the error passes on. The
// caller owns the returned list and one use of every holder in it.
#pragma once
#include <sdk/ate_wrappers.h>

#include "core/utils/Vector.h"

namespace zel::aip {

class TextArt;
class TextPara;
class TextRange;
class TextWord;

utils::Vector<TextPara*>* paragraphsOf(const ATE::IParagraphsIterator& iterator);
utils::Vector<TextRange*>* runsOf(const ATE::ITextRunsIterator& iterator);
// Each word becomes a words iterator of its own over a new set that holds only its range.
utils::Vector<TextWord*>* wordsOf(const ATE::IWordsIterator& iterator);

// A new text art owning a new art over the frame's art; null for a null frame or when
// "AI Text Frame Suite" gives no art for it.
TextArt* textArtOfFrame(const ATE::ITextFrame& frame);
// One text art per frame with an art, in the iterator's order; the caller deletes them.
utils::Vector<TextArt*>* textArtsOf(const ATE::ITextFramesIterator& iterator);

}  // namespace zel::aip
