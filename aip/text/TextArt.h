// A text-frame art's way into the text engine: its text frame and the frame's text.
#pragma once
#include <sdk/ate_wrappers.h>

namespace zel::aip {

class Art;
class TextRange;

class TextArt {
public:
    // ownsArt: the text art deletes the art with itself (the text arts a range hands out);
    // otherwise the art's owner keeps it.
    TextArt(Art* art, bool ownsArt);
    TextArt(const TextArt&) = delete;
    TextArt& operator=(const TextArt&) = delete;
    ~TextArt();

    Art* art() const { return art_; }
    // The art's text frame (one host reference, the caller's), or an empty frame when there
    // is no art, the art is no text frame or the host refuses.
    ATE::ITextFrame textFrame() const;

private:
    Art* art_ = nullptr;
    bool ownsArt_;
};

// True when "AI Text Frame Suite" and the text-engine suites a frame needs are held: a frame
// the host hands out can then be given back and its art asked for.
bool textFrameSuitesHeld();

// The holder of the frame's whole text, overflow included, with one use for the caller;
// null for a missing art, an art that is no text frame, or a null range from the host.
TextRange* textRangeOfArt(const TextArt& textArt);

}  // namespace zel::aip
