/*
 * Builds the lists the text holders hand out by walking a host iterator through `forEachItem`,
 * which skips null items. Paragraphs and runs become registry holders gathered in a
 * TextHolderList. Each word is first rewrapped in an iterator over a one-range set. Frames become
 * text arts gathered in TextArtList, which deletes them unless the finished list is taken.
 */
#include "aip/text/TextLists.h"

#include <sdk/ai_text_frame.h>

#include <memory>

#include "aip/art/Art.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextWord.h"

namespace zel::aip {

namespace {

// A wrapper counts as null when it holds no reference or the host reports it null.
bool isNull(const auto& wrapper) { return wrapper.GetRef() == nullptr || wrapper.IsNull(); }

// Calls `each` with every item of the iterator, after advancing past it.
template <class Iterator, class Each>
void forEachItem(const Iterator& iterator, Each each) {
    if (isNull(iterator)) return;
    Iterator walk = iterator;
    while (walk.IsNotDone()) {
        auto item = walk.Item();
        walk.Next();
        if (!isNull(item)) each(item);
    }
}

template <class Holder, class Iterator>
utils::Vector<Holder*>* holdersOf(const Iterator& iterator) {
    TextHolderList<Holder> list;
    forEachItem(iterator, [&](const auto& item) { list.append(Holder::getOrCreate(item.GetRef())); });
    return list.take();
}

// The art list deletes what it holds unless taken.
class TextArtList {
public:
    TextArtList() : list_(new utils::Vector<TextArt*>()) {}
    TextArtList(const TextArtList&) = delete;
    TextArtList& operator=(const TextArtList&) = delete;
    ~TextArtList() {
        if (list_ == nullptr) return;
        for (TextArt* art : *list_) delete art;
        delete list_;
    }
    // Null arts, from frames that give no art, are not stored.
    void append(std::unique_ptr<TextArt> art) {
        if (art) list_->pushBack(art.release());
    }
    // Handing out the vector leaves list_ null, so the destructor then deletes nothing; if take is
    // never called, every art appended is deleted along with the vector.
    utils::Vector<TextArt*>* take() { return std::exchange(list_, nullptr); }

private:
    utils::Vector<TextArt*>* list_;
};

}  // namespace

utils::Vector<TextPara*>* paragraphsIn(const ATE::IParagraphsIterator& iterator) {
    return holdersOf<TextPara>(iterator);
}

utils::Vector<TextRange*>* runsIn(const ATE::ITextRunsIterator& iterator) { return holdersOf<TextRange>(iterator); }

utils::Vector<TextWord*>* wordsIn(const ATE::IWordsIterator& iterator) {
    TextHolderList<TextWord> list;
    forEachItem(iterator, [&](const ATE::ITextRange& word) {
        // A set that fails to initialise drops the word. Otherwise the word's range is the set's
        // only member, so the new holder's iterator sees that word alone.
        ATE::ITextRanges alone = ATE::ITextRanges::Initialize();
        if (isNull(alone)) return;
        alone.Add(word);
        const ATE::IWordsIterator own(alone, 1);
        if (!isNull(own)) list.append(TextWord::getOrCreate(own.GetRef()));
    });
    return list.take();
}

TextArt* textArtOfFrame(const ATE::ITextFrame& frame) {
    if (isNull(frame) || sAITextFrame == nullptr) return nullptr;
    AIArtHandle art = nullptr;
    // A suite error and a null art handle both give null, which `append` then drops from the list.
    if (sAITextFrame->GetAITextFrame(frame.GetRef(), &art) != kNoErr || art == nullptr) return nullptr;
    return new TextArt(new Art(art), true);
}

utils::Vector<TextArt*>* textArtsIn(const ATE::ITextFramesIterator& iterator) {
    TextArtList list;
    forEachItem(iterator, [&](const ATE::ITextFrame& frame) { list.append(std::unique_ptr<TextArt>(textArtOfFrame(frame))); });
    return list.take();
}

}  // namespace zel::aip
