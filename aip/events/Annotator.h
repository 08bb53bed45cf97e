// The host-side object behind an annotator: one host annotator registered under the
// plug-in and the callback that draws when the host asks. Its name and its three option
// bits are its own; the host knows only the name it was added with.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <string>

#include "aip/events/CallbackSlot.h"

namespace zel::aip {

class Color;

class Annotator {
public:
    // Takes ownership of the callback (may be null).
    Annotator(const std::string& name, utils::Callback* callback);
    virtual ~Annotator();
    Annotator(const Annotator&) = delete;
    Annotator& operator=(const Annotator&) = delete;

    virtual AIAnnotatorHandle handle() const { return handle_; }
    virtual std::string name() const { return name_; }
    virtual void draw() { callback_.run(); }
    virtual bool isActive() const;
    virtual void activate();
    virtual void deactivate();
    virtual std::uint32_t options() const { return options_; }
    virtual void setOptions(std::uint32_t options) { options_ = options & 0x7; }
    virtual utils::Callback* callback() const { return callback_.get(); }
    virtual void setCallback(utils::Callback* callback) { callback_.reset(callback); }

private:
    AIAnnotatorHandle handle_ = nullptr;
    std::string name_;
    std::uint32_t options_ = 0;
    CallbackSlot callback_;
};

// Asks the host to redraw the annotations of every view of the current document.
void refreshAnnotators();
// The font and size of an annotator font style (0 to 8; any other is 0) on the drawer of
// the draw in progress; nothing when no annotator draws.
void setAnnotatorDrawerFont(std::int32_t style);
// The colour and opacity on the drawer of the draw in progress; nothing when none.
void setAnnotatorDrawerColor(const Color& color);

}  // namespace zel::aip
