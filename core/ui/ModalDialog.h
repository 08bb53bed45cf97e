// The public handle of an application-modal dialog.
#pragma once
#include "core/ui/Window.h"

namespace zel::core {

class ModalDialog : public Window {
public:
    ModalDialog() = default;  // an empty dialog handle
    ModalDialog(const ModalDialog& other) = default;  // shares the other's dialog
    ~ModalDialog() override = default;

    // Deletes the platform dialog and forgets its window id; the handle stays, empty.
    virtual void destroy();
};

}  // namespace zel::core
