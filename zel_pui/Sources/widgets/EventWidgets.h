// The event mix-ins: each widget class inherits one per kind of event it reports. A mix-in
// owns its client callbacks and is the one way its event reaches client code: it guards
// against re-entry, records the firing widget in the UI globals, checks that the widget is
// enabled where the event needs it, and runs the callback inside a host application
// context. A mix-in finds its widget by a cross-cast; without one it skips those steps.
#pragma once
#include <string>
#include <vector>

#include "aip/geo/Point.h"
#include "core/Callback.h"

namespace zel::pui {

class Widget;

// One owned client callback. Setting another pointer deletes the stored one; setting the
// stored one again changes nothing.
class CallbackSlot {
public:
    CallbackSlot() = default;
    ~CallbackSlot() { delete callback_; }
    CallbackSlot(const CallbackSlot&) = delete;
    CallbackSlot& operator=(const CallbackSlot&) = delete;

    zel::core::Callback* get() const { return callback_; }
    void set(zel::core::Callback* callback);
    // Gives up the pointer without deleting it (for a callback shared by two slots).
    void release() { callback_ = nullptr; }

private:
    zel::core::Callback* callback_ = nullptr;
};

class ClickWidget {
public:
    virtual ~ClickWidget() = default;
    virtual void click();
    virtual zel::core::Callback* clickCallback() const { return click_.get(); }
    virtual void setClickCallback(zel::core::Callback* callback) { click_.set(callback); }
    virtual void doubleClick();
    virtual zel::core::Callback* doubleClickCallback() const { return doubleClick_.get(); }
    virtual void setDoubleClickCallback(zel::core::Callback* callback) { doubleClick_.set(callback); }

protected:
    bool inClick_ = false;
    CallbackSlot click_;
    bool inDoubleClick_ = false;
    CallbackSlot doubleClick_;
};

// A click mix-in whose double clicks run the click callback: setting the click callback
// puts the one object in both slots, and only the click slot deletes it.
class SharedClickWidget : public ClickWidget {
public:
    ~SharedClickWidget() override { doubleClick_.release(); }
    void setClickCallback(zel::core::Callback* callback) override {
        doubleClick_.release();
        click_.set(callback);
        doubleClick_.set(callback);
    }
};

class FocusableWidget {
public:
    virtual ~FocusableWidget() = default;
    // Runs only when the widget is not already the last focused one.
    virtual void focused();
    virtual zel::core::Callback* focusCallback() const { return callback_.get(); }
    virtual void setFocusCallback(zel::core::Callback* callback) { callback_.set(callback); }

private:
    bool running_ = false;
    CallbackSlot callback_;
};

class BlurrableWidget {
public:
    virtual ~BlurrableWidget() = default;
    // Runs only for the last focused widget, once.
    virtual void blurred();
    virtual zel::core::Callback* blurCallback() const { return callback_.get(); }
    virtual void setBlurCallback(zel::core::Callback* callback) { callback_.set(callback); }

private:
    bool running_ = false;
    CallbackSlot callback_;
};

class ValueChangedWidget {
public:
    virtual ~ValueChangedWidget() = default;
    virtual void valueChanged();
    virtual zel::core::Callback* valueChangedCallback() const { return callback_.get(); }
    virtual void setValueChangedCallback(zel::core::Callback* callback) { callback_.set(callback); }

private:
    bool running_ = false;
    CallbackSlot callback_;
};

class ValueChangingWidget {
public:
    virtual ~ValueChangingWidget() = default;
    virtual void valueChanging();
    virtual zel::core::Callback* valueChangingCallback() const { return callback_.get(); }
    virtual void setValueChangingCallback(zel::core::Callback* callback) { callback_.set(callback); }

private:
    bool running_ = false;
    CallbackSlot callback_;
};

// A widget that accepts dropped text; the point and text are readable while the callback runs.
class DroppableWidget {
public:
    virtual ~DroppableWidget() = default;
    virtual bool acceptsDrops() const { return acceptsDrops_; }
    virtual void setAcceptsDrops(bool accepts) { acceptsDrops_ = accepts; }
    virtual zel::core::Callback* dragOverCallback() const { return dragOver_.get(); }
    virtual void setDragOverCallback(zel::core::Callback* callback) { dragOver_.set(callback); }
    virtual zel::aip::Point dragOverPoint() const { return dragOverPoint_; }
    virtual void dragOver(const zel::aip::Point& point);
    virtual zel::core::Callback* dropCallback() const { return drop_.get(); }
    virtual void setDropCallback(zel::core::Callback* callback) { drop_.set(callback); }
    virtual std::string droppedText() const { return droppedText_; }
    virtual zel::aip::Point dropPoint() const { return dropPoint_; }
    virtual void drop(const std::string& text, const zel::aip::Point& point);

private:
    bool acceptsDrops_ = false;
    zel::aip::Point dragOverPoint_;
    bool inDragOver_ = false;
    CallbackSlot dragOver_;
    std::string droppedText_;
    zel::aip::Point dropPoint_;
    bool inDrop_ = false;
    CallbackSlot drop_;
};

// A widget whose value can be dragged out as text; the controls read these two values.
class DraggableWidget {
public:
    virtual ~DraggableWidget() = default;
    virtual bool draggable() const { return draggable_; }
    virtual void setDraggable(bool draggable) { draggable_ = draggable; }
    virtual std::string dragData() const { return dragData_; }
    virtual void setDragData(const std::string& data) { dragData_ = data; }

private:
    bool draggable_ = false;
    std::string dragData_;
};

// Drag-to-reorder in the list-like views. Sources and targets are lists of entry ids.
class ReorderableWidget {
public:
    using Ids = std::vector<std::string>;

    virtual ~ReorderableWidget() = default;
    virtual bool reorderable() const { return reorderable_; }
    virtual void setReorderable(bool reorderable) { reorderable_ = reorderable; }
    virtual zel::core::Callback* potentialReorderCallback() const { return potential_.get(); }
    virtual void setPotentialReorderCallback(zel::core::Callback* callback) { potential_.set(callback); }
    virtual Ids potentialReorderSource() const { return potentialSource_; }
    virtual Ids potentialReorderTarget() const { return potentialTarget_; }
    virtual bool potentialReorderGood() const { return potentialGood_; }
    virtual void setPotentialReorderGood(bool good) { potentialGood_ = good; }
    // True when the callback ran: the place or the widget changed since the last call.
    virtual bool potentialReorder(const Ids& source, const Ids& target);
    virtual zel::core::Callback* reorderCallback() const { return reorder_.get(); }
    virtual void setReorderCallback(zel::core::Callback* callback) { reorder_.set(callback); }
    virtual Ids reorderSource() const { return reorderSource_; }
    virtual Ids reorderTarget() const { return reorderTarget_; }
    virtual void reorder(const Ids& source, const Ids& target);

private:
    bool reorderable_ = false;
    bool potentialGood_ = true;
    Ids potentialSource_;
    Ids potentialTarget_;
    bool inPotential_ = false;
    CallbackSlot potential_;
    Ids reorderSource_;
    Ids reorderTarget_;
    bool inReorder_ = false;
    CallbackSlot reorder_;
};

// The last clicked, value-changed and value-changing widgets; null without the globals.
Widget* currentClickedWidget();
Widget* currentValueChangedWidget();
Widget* currentValueChangingWidget();

}  // namespace zel::pui
