// The "Views Dialog", run from the Help menu item: a label that opens "Swatches" as a
// pop-up running its own modal loop inside the dialog's, a red colour well and OK/Cancel.
#include <string>

#include "core/Callback.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/ui/ModalDialog.h"
#include "tests/e2e/views_module/views.h"

namespace viewsmodule {

using namespace zel::core;

namespace {

struct DialogNotes {
    ColorWell well;
    void wellChanged() { note("dialog colour well " + colorText(well.color())); }
    void ok() { note("dialog ok"); }
    void cancel() { note("dialog cancel"); }
};

}  // namespace

void runViewsDialog(const PopupSources& sources) {
    using Calls = __Callback<DialogNotes>;
    DialogNotes notes;
    ModalDialog dialog("Views Dialog", Size(220, 100),
                       ModalDialog::ButtonOptions(true, Calls(&notes, &DialogNotes::ok), true, ""),
                       ModalDialog::ButtonOptions(true, Calls(&notes, &DialogNotes::cancel), true, ""));
    Label swatches(Point(10, 10), "Swatches\xe2\x80\xa6", 120);
    if (sources.swatches) swatches.setLinkedPanel(*sources.swatches);
    notes.well = ColorWell(Rect(10, 34, 24, 24), rgb(255, 0, 0));
    notes.well.setValueChangedCallback(Calls(&notes, &DialogNotes::wellChanged));
    placeAll(dialog, "dialog", {&swatches, &notes.well});
    dialog.show();
    note("dialog ended " + std::to_string(dialog.dismissalButton()));
    dialog.destroy();
}

}  // namespace viewsmodule
