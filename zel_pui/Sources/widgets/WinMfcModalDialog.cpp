// The MFC side of the modal dialog: its commands and its modal run on a window that
// exists before the run and stays after it.
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

bool takesTextFocus(const Widget& widget) {
    return (widget.type() == kTextFieldType || widget.type() == kComboBoxType) && widget.enabled();
}

}  // namespace

WinMfcModalDialog::WinMfcModalDialog(ModalDialog* owner, CWnd* parent) : WinMfcResidentDialog(parent), owner_(owner) {}

void WinMfcModalDialog::OnOK() {
    if (owner_ != nullptr) {
        ModalDialog::Activity acting(owner_);
        owner_->onDefault();
    }
    CDialog::OnOK();
}

void WinMfcModalDialog::OnCancel() {
    if (owner_ != nullptr) {
        ModalDialog::Activity acting(owner_);
        owner_->onCancel();
    }
    CDialog::OnCancel();
}

void WinMfcModalDialog::beforeModalLoop() {
    if (owner_ == nullptr) return;
    for (Widget* widget : owner_->widgets()) {
        if (widget == nullptr || !takesTextFocus(*widget)) continue;
        if (auto* text = dynamic_cast<SelectsAllText*>(widget)) text->selectAllText();
        return;
    }
}

}  // namespace zel::pui
