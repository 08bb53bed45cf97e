// The public handle of an application-modal dialog.
#pragma once
#include "core/ui/Window.h"

namespace zel::core {

class ModalDialog : public Window {
public:
    ModalDialog() = default;  // an empty dialog handle
    ModalDialog(const ModalDialog& other) = default;  // shares the other's dialog
    ~ModalDialog() override = default;

    Window* clone() const override { return new ModalDialog(*this); }
    // The platform dialog shows itself only while it runs; between runs it is hidden.
    bool visible() const override { return false; }
    void show() override {}
    void update() override {}

    // Deletes the platform dialog and forgets its window id; the handle stays, empty.
    virtual void destroy();
};

}  // namespace zel::core
