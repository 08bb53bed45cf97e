// The views test module: panels holding every advanced view (colour well, custom widget,
// slider, stepper, column views) and labels that open other panels as pop-ups, a modal
// dialog with a pop-up of its own and a tool. Every callback writes what it read as a
// "views: ..." line to the debugger output, so aihost sessions and --validate show it.
// The handles kept here share the widgets the panels hold.
#pragma once
#include <optional>
#include <string>

#include "core/color/ArtColor.h"
#include "core/ui/Button.h"
#include "core/ui/Checkbox.h"
#include "core/ui/ColorWell.h"
#include "core/ui/ColumnView.h"
#include "core/ui/CustomWidget.h"
#include "core/ui/HierarchicalColumnView.h"
#include "core/ui/Label.h"
#include "core/ui/Panel.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioButtonGroup.h"
#include "core/ui/Slider.h"
#include "core/ui/Stepper.h"

namespace viewsmodule {

// One line of what a callback read.
void note(const std::string& what);
std::string number(double value);
// "RGB(r,g,b)" in 0-255 for an RGB colour, "none", or the model's code for another.
std::string colorText(const zel::core::ArtColor& color);
zel::core::ArtColor rgb(int red, int green, int blue);
// The swatch picture of the module's resources, light and dark.
zel::core::ImageIDs swatchPicture();
// Places each widget in the window; notes how many it took under `what`.
void placeAll(zel::core::Window& window, const std::string& what,
              std::initializer_list<const zel::core::Widget*> widgets);

// The hidden panels whose widgets the pop-ups copy: "Swatches" and "More", each with a
// label that opens the other.
struct PopupSources {
    std::optional<zel::core::Panel> swatches, more;
    zel::core::Checkbox snap, moreCheck;
    zel::core::Slider slider;
    zel::core::ColorWell well;
    zel::core::RadioButton small, medium, large;
    // Keeps the radio buttons exclusive while it lives.
    std::optional<zel::core::RadioButtonGroup> sizes;
    zel::core::Button apply;
    zel::core::Label moreLabel, nestedLabel;
    zel::core::ColumnView rows;

    void make();
    void destroy();

    void snapClicked();
    void sliderMoved();
    void wellChanged();
    void sizeClicked();
    void applyClicked();
    void moreCheckClicked();
    void rowClicked();
};

// The shown "Views" panel with one view of each kind.
struct ViewsPanel {
    std::optional<zel::core::Panel> panel;
    zel::core::Label swatchesLabel;
    zel::core::ColorWell well;
    zel::core::CustomWidget custom;
    zel::core::Slider slider;
    zel::core::Stepper stepper;
    zel::core::ColumnView columns;
    zel::core::HierarchicalColumnView layers;

    void make(const PopupSources& sources);
    void destroy();

    void labelClicked();
    void wellChanged();
    void customDraw();
    void customDown();
    void customUp();
    void customDropped();
    void sliderMoved();
    void stepUp();
    void stepDown();
    void columnClicked();
    void columnEdited();
    void columnReordered();
    void layerClicked();
    void layerExpanded();
    void layerReordered();
};

// The "Views Dialog": a label whose pop-up runs modally inside it, a colour well and
// OK/Cancel; notes how it ended.
void runViewsDialog(const PopupSources& sources);

}  // namespace viewsmodule
