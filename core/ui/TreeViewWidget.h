// What the list view, tree view and hierarchical column view handles share: selection
// clearing, the value-changed, double-click and edit callbacks and the drag reordering of
// rows are forwarded to their platform view the same way. A handle whose widget is not of
// the platform class answers every getter with its empty value and ignores every setter.
#pragma once
#include <string>
#include <vector>

#include "core/ui/Widget.h"

namespace zel::pui {
class HierarchicalView;
class HierColumnView;
}

namespace zel::core {

template <class Platform>
class TreeWidgetForwarding : public Widget {
public:
    using IDPath = std::vector<std::string>;

    // Selects no row; runs no callback.
    virtual void clearSelection();

    // Runs the value-changed callback as a user's selection does.
    virtual void valueChanged();
    // Still owned by the view.
    virtual Callback* valueChangedCallback() const;
    // The view keeps a copy; the caller keeps its own callback.
    virtual void setValueChangedCallback(const Callback& callback);
    virtual Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(const Callback& callback);
    // Runs after the user changed a row's text in place.
    virtual Callback* editCallback() const;
    virtual void setEditCallback(const Callback& callback);

    // Whether the user may drag rows; the drop only reports, the client moves the rows.
    virtual bool reorderable() const;
    virtual void setReorderable(bool reorderable);
    virtual Callback* potentialReorderCallback() const;
    virtual void setPotentialReorderCallback(const Callback& callback);
    // The dragged row's id path, and the place under the pointer as an after path.
    virtual IDPath potentialReorderSource() const;
    virtual IDPath potentialReorderTarget() const;
    virtual bool potentialReorderGood() const;
    virtual void setPotentialReorderGood(bool good);
    virtual Callback* reorderCallback() const;
    virtual void setReorderCallback(const Callback& callback);
    virtual IDPath reorderSource() const;
    virtual IDPath reorderTarget() const;

protected:
    TreeWidgetForwarding() = default;
    TreeWidgetForwarding(const TreeWidgetForwarding& other) = default;

    // The platform view, or null when the widget is missing or of another kind.
    Platform* view() const;
};

// Instantiated once, in TreeViewWidget.cpp.
extern template class TreeWidgetForwarding<zel::pui::HierarchicalView>;
extern template class TreeWidgetForwarding<zel::pui::HierColumnView>;

// The list view and tree view handles' base: both show the Windows tree view.
class TreeViewWidget : public TreeWidgetForwarding<zel::pui::HierarchicalView> {
protected:
    TreeViewWidget() = default;
    TreeViewWidget(const TreeViewWidget& other) = default;
};

}  // namespace zel::core
