// Host suites a client calls itself, beside the framework's own: each acquired once
// through the host's basic suite, by name and version, into a pointer the client keeps,
// and released once with the same version. A suite the host refused stays absent: no call
// reaches it, and it is never released, since that release would take back an
// acquisition of someone else's.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/HostHandles.h"

namespace zel::core {

class Art;
class ArtColor;
class Font;
class PathStyle;
class TextCharFeatures;
class TextRange;

// What the host tells of the custom colour a paint uses.
struct CustomColorFacts {
    std::string name;          // UTF-8
    std::int16_t flags = 0;    // the host's flag word: 0x1 spot, 0x2 registration
    bool registration = false; // the current document's registration colour
};

class ClientSuites {
public:
    ClientSuites() = default;
    ClientSuites(const ClientSuites&) = delete;
    ClientSuites& operator=(const ClientSuites&) = delete;

    // Asks the host for the suite; true when it is held. One already held is not asked again.
    bool acquire(const std::string& name, std::int32_t version);
    bool holds(const std::string& name) const;
    // Releases every suite held, in the order acquired.
    void releaseAll();

    // The art objects' readable names of their own (UTF-8) through "AI Art Suite", each read
    // into one string of "AI Unicode String Suite": one per art, in order, absent for a name
    // the host made up from the art's contents, when either suite is not held or the host
    // fails.
    std::vector<std::optional<std::string>> ownArtNames(const std::vector<ArtHandle>& arts) const;
    // An art's host type and its own name as ownArtNames reads it.
    struct TypedName {
        std::int16_t type = 0;
        std::optional<std::string> name;
    };
    // The same names with each art's type, both asked art by art, so that a large document
    // is met once rather than once per question; absent when either suite is not held or
    // the host cannot tell a type.
    std::optional<std::vector<TypedName>> typedOwnArtNames(const std::vector<ArtHandle>& arts) const;

    // A four-character key and the UTF-8 text stored under it.
    using StringParameter = std::pair<std::uint32_t, std::string>;
    // Plays a host action event through "AI Action Manager Suite": a new parameter block,
    // each string under its key, the play in the dialog mode, the block deleted. The
    // host's answer to the first step that failed, or to the play.
    std::int32_t playAction(const std::string& event, std::int32_t dialogMode,
                            const std::vector<StringParameter>& strings) const;

    // Colours (ClientSuitesColors.cpp). Each answers the host's code of the first step that
    // failed, or kSuiteMissing when a suite it needs is not held.
    static constexpr std::int32_t kSuiteMissing = 0x53214664;        // 'S!Fd'
    static constexpr std::int32_t kCustomColorNotFound = 0x4E744664; // 'NtFd'

    // The colour walk of "AI Path Style Suite" over the whole current document with the
    // control flags: `visit` gets each colour exactly as stored (tint included). What
    // `visit` throws is dropped and the walk goes on.
    std::int32_t visitDocumentColors(std::uint32_t flags, const std::function<void(const ArtColor&)>& visit) const;
    // The same walk for the paints of custom colours: `visit` gets each with what "AI Custom
    // Color Suite" tells of its custom colour, asked once per colour and walk (the walk
    // changes none). Paints of other kinds, and those the host cannot tell of, are passed by.
    std::int32_t visitDocumentCustomColors(
        std::uint32_t flags, const std::function<void(const ArtColor&, const CustomColorFacts&)>& visit) const;
    // The current document's custom colour of exactly that name, as a paint at tint 0.
    std::int32_t findCustomColor(const std::string& name, ArtColor& found) const;
    // The names of the custom colours a placed art's file uses ("AI Placed Suite").
    std::int32_t placedColorNames(const Art& placed, std::vector<std::string>& names) const;
    // New art of the host's type code (1 group, 2 path) inside the prep art, on top
    // ("AI Art Suite"); the caller owns `made`.
    std::int32_t newArtInside(std::int16_t hostType, const Art& prep, std::unique_ptr<Art>& made) const;
    std::int32_t disposeArt(const Art& art) const;
    // The path's style through "AI Path Style Suite".
    std::int32_t setPathStyle(const Art& path, const PathStyle& style) const;

    // Text (ClientSuitesText.cpp): the whole text of a text frame art, overflow included,
    // through "AI Text Frame Suite"; character features painting text as the style paints
    // a path, through "AIATE Paint Suite". Null when a suite is not held or the host fails.
    std::unique_ptr<TextRange> textRange(const Art& textFrame) const;
    // The same by the art's handle alone, for a walk that needs no art record of each frame.
    std::unique_ptr<TextRange> textRange(ArtHandle textFrame) const;
    // The same, but null for a frame whose text the host says is empty: a walk over many
    // frames asks each one's range once, and makes no range of its own for an empty one.
    std::unique_ptr<TextRange> textRangeWithText(ArtHandle textFrame) const;
    std::unique_ptr<TextCharFeatures> charFeatures(const PathStyle& style) const;
    // The fonts of every run of the frames' whole texts, overflow included: each font once,
    // in the order first met. A walk over many frames: each frame's range, inspector and
    // run list go back to the host before the next frame is read, and only the fonts are
    // wrapped. A run the host gives no font is passed by, as is the rest of a frame when
    // the host fails on it. Absent when a suite it needs is not held.
    std::optional<std::vector<Font>> textFrameFonts(const std::vector<ArtHandle>& textFrames) const;

private:
    struct Held {
        std::string name;
        std::int32_t version;
        const void* suite;
    };
    const void* suite(const std::string& name) const;
    template <class Each>
    bool forEachOwnName(const std::vector<ArtHandle>& arts, Each each) const;

    std::vector<Held> held_;
};

}  // namespace zel::core
