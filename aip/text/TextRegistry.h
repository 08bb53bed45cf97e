// The text wrapper registry: one shared holder per host text-engine reference, kept in the
// implementation globals' map of its kind, and the text-engine suites every holder needs.
//
// A holder is {use count, the host SDK wrapper of its kind}. It owns one host reference of
// its own for its whole life, taken when it is made (entry 0 of the kind's suite) and
// given back when it is freed. Every get-or-create hands the caller one use, which the
// caller gives back with release(); the last release unregisters and frees the holder.
// Main thread only: counts are plain integers and nothing is locked.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <utility>

#include "aip/PluginGlobals.h"
#include "core/utils/Vector.h"

namespace zel::aip {

// Every one of the 91 text-engine suites held, each asked of the host only while its
// pointer is null. A refused suite is asked again by the next call; nothing is reported.
void ensureTextSuites();
// "AI Text Frame Suite" 4, then the 91 suites. True when the text frame suite is held.
bool ensureTextFrameAndTextSuites();

// What the registry knows of a holder kind: its map in the globals and whether the text
// frame suite is needed besides the text-engine set. Specialised for every kind below.
template <class Holder>
struct TextHolderKind;

namespace detail {
// The suite pointer an SDK wrapper class calls through.
template <class Ref, class Suite, Suite** Pointer>
constexpr Suite** suitePointerOf(const ATE::detail::Wrapper<Ref, Suite, Pointer>*) {
    return Pointer;
}
}  // namespace detail

template <class Holder, class Ate>
class TextHolder {
public:
    using Ref = typename Ate::RefType;
    using AteType = Ate;

    // The holder of `ref` with one more use for the caller, made and registered on first
    // use; null for a null reference, without the implementation globals, or when the
    // kind's suite (or the text frame suite it needs) cannot be had.
    static Holder* getOrCreate(const Ref& ref) {
        if (ref == nullptr) return nullptr;
        PluginGlobals* globals = PluginGlobals::existing();
        if (globals == nullptr) return nullptr;
        if (!ensureSuites() || *kindSuite() == nullptr) return nullptr;
        auto& map = globals->*TextHolderKind<Holder>::map;
        Holder* holder = nullptr;
        if (map.find(ref, holder) && holder != nullptr) {
            ++holder->useCount;
            return holder;
        }
        holder = new Holder(ref);
        map.remove(ref);
        map.insert(holder->ate.GetRef(), holder);
        ++holder->useCount;
        return holder;
    }

    // One use fewer; the last one unregisters the holder (while the globals exist), gives
    // its host reference back and frees it.
    void release() {
        if (--useCount >= 1) return;
        if (PluginGlobals* globals = PluginGlobals::existing()) {
            auto& map = globals->*TextHolderKind<Holder>::map;
            Holder* registered = nullptr;
            if (map.find(ate.GetRef(), registered) && registered == static_cast<Holder*>(this))
                map.remove(ate.GetRef());
        }
        delete static_cast<Holder*>(this);
    }

    // One more use of a holder the caller already has.
    Holder* retain() {
        ++useCount;
        return static_cast<Holder*>(this);
    }

    // A new SDK wrapper on the held reference: one more host reference, the caller's.
    Ate ateCopy() const { return ate; }

    // Takes the holder's own host reference of `ref`; only getOrCreate makes holders (the
    // kinds inherit this constructor).
    explicit TextHolder(Ref ref) : ate(ref) { (*kindSuite())->AddRef(ref); }
    TextHolder(const TextHolder&) = delete;
    TextHolder& operator=(const TextHolder&) = delete;

    std::int32_t useCount = 0;
    Ate ate;

protected:
    ~TextHolder() = default;

private:
    static auto kindSuite() { return detail::suitePointerOf(static_cast<const Ate*>(nullptr)); }
    static bool ensureSuites() {
        if constexpr (TextHolderKind<Holder>::needsTextFrameSuite) {
            return ensureTextFrameAndTextSuites();
        } else {
            ensureTextSuites();
            return true;
        }
    }
};

// True when the suite of every wrapper kind named is held (asking the host again for any
// that is missing). A reference the host hands out can be given back only through its own
// kind's suite, so an operation asks the host for an object only when this holds; with a
// refused suite it answers null or an empty list and takes no reference.
template <class... Wrappers>
bool textSuitesHeld() {
    ensureTextSuites();
    return ((*detail::suitePointerOf(static_cast<const Wrappers*>(nullptr)) != nullptr) && ...);
}

// The holder of the object `get` hands out, with one use for the caller; null when the host
// gives none, or when the suite of the result's kind is missing (`get` is then not called).
template <class Holder, class Get>
Holder* heldResult(Get get) {
    if (!textSuitesHeld<typename Holder::AteType>()) return nullptr;
    const auto object = get();
    return Holder::getOrCreate(object.GetRef());
}

// Holds one use of a holder for the length of a scope: released on the way out unless
// taken. The public handles keep what an implementation operation handed them here while
// they wrap it, so that a throw gives the use back.
template <class Holder>
class TextHold {
public:
    explicit TextHold(Holder* holder = nullptr) : holder_(holder) {}
    TextHold(const TextHold&) = delete;
    TextHold& operator=(const TextHold&) = delete;
    ~TextHold() {
        if (holder_ != nullptr) holder_->release();
    }
    Holder* get() const { return holder_; }
    Holder* take() { return std::exchange(holder_, nullptr); }
    explicit operator bool() const { return holder_ != nullptr; }

private:
    Holder* holder_;
};

// A list of holders under construction: on a throw every held use is given back and the
// list deleted. take() hands the finished list (and the uses in it) to the caller.
template <class Holder>
class TextHolderList {
public:
    TextHolderList() : list_(new utils::Vector<Holder*>()) {}
    TextHolderList(const TextHolderList&) = delete;
    TextHolderList& operator=(const TextHolderList&) = delete;
    ~TextHolderList() {
        if (list_ == nullptr) return;
        for (Holder* holder : *list_)
            if (holder != nullptr) holder->release();
        delete list_;
    }
    // Appends a holder with its use; null is not appended.
    void append(Holder* holder) {
        if (holder != nullptr) list_->pushBack(holder);
    }
    utils::Vector<Holder*>* take() { return std::exchange(list_, nullptr); }

private:
    utils::Vector<Holder*>* list_;
};

#define ZEL_TEXT_HOLDER_KIND(Holder, member, textFrame)                  \
    class Holder;                                                        \
    template <>                                                          \
    struct TextHolderKind<Holder> {                                      \
        static constexpr auto map = &PluginGlobals::member;              \
        static constexpr bool needsTextFrameSuite = textFrame;           \
    };
ZEL_TEXT_HOLDER_KIND(TextCharFeatures, textCharFeatures, false)
ZEL_TEXT_HOLDER_KIND(TextCharInspector, textCharInspectors, false)
ZEL_TEXT_HOLDER_KIND(TextCharStyleSet, textCharStyleSets, false)
ZEL_TEXT_HOLDER_KIND(TextPara, textParas, false)
ZEL_TEXT_HOLDER_KIND(TextParaFeatures, textParaFeatures, false)
ZEL_TEXT_HOLDER_KIND(TextParaInspector, textParaInspectors, false)
ZEL_TEXT_HOLDER_KIND(TextParaStyleSet, textParaStyleSets, false)
ZEL_TEXT_HOLDER_KIND(TextRange, textRanges, true)
ZEL_TEXT_HOLDER_KIND(TextRangeSet, textRangeSets, false)
ZEL_TEXT_HOLDER_KIND(TextStory, textStories, true)
ZEL_TEXT_HOLDER_KIND(TextStorySet, textStorySets, false)
ZEL_TEXT_HOLDER_KIND(TextTabStop, textTabStops, false)
ZEL_TEXT_HOLDER_KIND(TextTabStopSet, textTabStopSets, false)
ZEL_TEXT_HOLDER_KIND(TextWord, textWords, false)
#undef ZEL_TEXT_HOLDER_KIND

}  // namespace zel::aip
