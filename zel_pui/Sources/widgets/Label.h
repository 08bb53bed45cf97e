// The Windows static label: one line of text or a picture, with an optional background
// shape and theme-dependent colours. It reports clicks, double clicks, focus, mouse
// events, drags of its text and text drops. A label may be linked to one text field, one
// text view or one host panel: a click then selects all of the field's or view's text.
// Which control shows it is fixed when it is placed: any PNG or SVG id makes it an image
// label, and it stays of that kind.
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/ui/Color.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/ImageWidget.h"
#include "zel_pui/Sources/widgets/PopupOpener.h"
#include "zel_pui/Sources/widgets/TextWidget.h"

namespace zel::pui {

class BorderlessPanel;
class LinkedText;
class Panel;

class Label : public TextWidget,
              public ClickWidget,
              public DraggableWidget,
              public DroppableWidget,
              public FocusableWidget,
              public BlurrableWidget,
              public ImageWidget,
              public CustomEventsWidget,
              public virtual Widget {
public:
    // The pop-up sits this many label heights below the label's top.
    static constexpr double kPopupDrop = 1.5;

    enum Style : std::int32_t { kNoShape = 0, kFilledRect = 10, kRoundedRect = 20, kPill = 30 };

    // A text label; the frame clients see is (origin, width, 14), the control sits one
    // point further right.
    Label(const zel::aip::Point& origin, double width, const std::string& text);
    // An image label in the frame.
    Label(const zel::aip::Rect& frame, const PNGImageIDs& ids);
    // Frame, text, shape and colours, pictures and a clone of the click, double-click,
    // drag-over and drop callbacks; links, text style and the other state start afresh.
    Label(const Label& source);
    // Unlinks both ends of its links.
    ~Label() override;
    Label& operator=(const Label&) = delete;

    Widget* clone() const override { return new Label(*this); }
    // "" for an image label.
    std::string text() override;
    // Ignored by an image label.
    void setText(const std::string& text) override;
    void refresh() override {}
    void attachToWindow(Window* window) override;

    // An image label has no text style: 0, and the setters are ignored.
    std::int32_t justification() const override;
    void setBold(bool bold) override;
    void setItalic(bool italic) override;
    void setJustification(std::int32_t justification) override;

    virtual std::int32_t style() const { return style_; }
    // Stored as given; repaints.
    virtual void setStyle(std::int32_t style);
    virtual void styleColors(zel::aip::Color& light, zel::aip::Color& dark) const;
    virtual void setStyleColors(const zel::aip::Color& light, const zel::aip::Color& dark);
    // False, writing nothing, until text colours are set.
    virtual bool textColors(zel::aip::Color& light, zel::aip::Color& dark) const;
    virtual void setTextColors(const zel::aip::Color& light, const zel::aip::Color& dark);

    // At most one of the three links is set: each setter drops the other two. Null unlinks.
    virtual LinkedText* linkedTextField() const { return linkedField_; }
    virtual void setLinkedTextField(LinkedText* field);
    virtual LinkedText* linkedTextView() const { return linkedView_; }
    virtual void setLinkedTextView(LinkedText* view);
    // The panel only while it is still open: a panel that has gone is unlinked here.
    virtual Panel* linkedPanel();
    // Repaints: a text label underlines its text while a panel is linked.
    virtual void setLinkedPanel(Panel* panel);

    // The click callback, then, for an enabled label, the link: a linked field or view is
    // focused with all of its text selected; a linked panel's pop-up opens under the
    // label, or closes when it is open.
    void click() override;
    // The pop-up of the linked panel, while the label has one that is still registered.
    BorderlessPanel* livePopup() { return popup_.live(); }

    // A text label never becomes an image label, nor a PNG label an SVG one: ids are
    // stored only where the label already has some; the hover-highlight flag always is.
    void setImageIDs(const PNGImageIDs& ids) override;
    void setSVGIDs(const SVGImageIDs& ids) override;

    // Whether the mouse-over highlight applies: the PNG or the SVG record's flag.
    bool hoverHighlight() const;

private:
    Label(const zel::aip::Rect& controlFrame, const std::string& text);

    // Drops the current field, view or panel link, with the back link.
    void dropLink();
    void togglePopup();
    // Makes or resizes the pop-up to the linked panel and places it under the label.
    void placePopup(Window& placed, CWnd& control);
    void deleteTextColors();
    // Stores only the hover-highlight flag, in both id records.
    void setHoverHighlightOnly(std::uint8_t hoverHighlight);

    LinkedText* linkedField_ = nullptr;  // not owned
    LinkedText* linkedView_ = nullptr;   // not owned
    Panel* linkedPanel_ = nullptr;       // not owned; checked against the open panels
    PopupOpener popup_;                  // made by the first click that opens it
    std::int32_t style_ = kNoShape;
    zel::aip::Color lightStyleColor_;
    zel::aip::Color darkStyleColor_;
    zel::aip::Color* lightTextColor_ = nullptr;  // owned; set together with the dark one
    zel::aip::Color* darkTextColor_ = nullptr;   // owned
};

}  // namespace zel::pui
