/*
 * Passes the shared tree-view operations of a handle to its platform view, for two platform
 * classes. Each method first looks for the view through `view()`, which casts the handle's
 * platform widget to `Platform`. When that fails, getters return null, false or an empty path and
 * setters do nothing. Setters hand the view a clone of the caller's callback rather than the
 * callback itself. The explicit instantiations at the end are the only place these member
 * definitions are compiled; the header's `extern template` lines rely on them.
 */
#include "core/ui/TreeViewWidget.h"

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"

namespace zel::core {

template <class Platform>
Platform* TreeWidgetForwarding<Platform>::view() const {
    // `impl` is null for an empty handle, and the `dynamic_cast` is null when the platform widget
    // is of another class, so every caller only has to test one pointer.
    return dynamic_cast<Platform*>(impl(this));
}

template <class Platform>
void TreeWidgetForwarding<Platform>::clearSelection() {
    if (auto* platform = view()) platform->clearSelection();
}

template <class Platform>
void TreeWidgetForwarding<Platform>::valueChanged() {
    // The qualified name calls `ValueChangedWidget`'s own `valueChanged` without virtual dispatch,
    // so any override in the platform view class is bypassed.
    if (auto* platform = view()) platform->zel::pui::ValueChangedWidget::valueChanged();
}

template <class Platform>
Callback* TreeWidgetForwarding<Platform>::valueChangedCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->valueChangedCallback() : nullptr;
}

template <class Platform>
void TreeWidgetForwarding<Platform>::setValueChangedCallback(const Callback& callback) {
    // `cloneCallback` gives the view its own copy, so the caller's `callback` may go out of scope
    // right after this call.
    if (auto* platform = view()) platform->setValueChangedCallback(cloneCallback(callback));
}

template <class Platform>
Callback* TreeWidgetForwarding<Platform>::doubleClickCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->doubleClickCallback() : nullptr;
}

template <class Platform>
void TreeWidgetForwarding<Platform>::setDoubleClickCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setDoubleClickCallback(cloneCallback(callback));
}

template <class Platform>
Callback* TreeWidgetForwarding<Platform>::editCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->editCallback() : nullptr;
}

template <class Platform>
void TreeWidgetForwarding<Platform>::setEditCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setEditCallback(cloneCallback(callback));
}

template <class Platform>
bool TreeWidgetForwarding<Platform>::reorderable() const {
    auto* platform = view();
    // The `&&` short-circuits, so an empty handle reports false without touching a view.
    return platform != nullptr && platform->reorderable();
}

template <class Platform>
void TreeWidgetForwarding<Platform>::setReorderable(bool reorderable) {
    if (auto* platform = view()) platform->setReorderable(reorderable);
}

template <class Platform>
Callback* TreeWidgetForwarding<Platform>::potentialReorderCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->potentialReorderCallback() : nullptr;
}

template <class Platform>
void TreeWidgetForwarding<Platform>::setPotentialReorderCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setPotentialReorderCallback(cloneCallback(callback));
}

template <class Platform>
typename TreeWidgetForwarding<Platform>::IDPath TreeWidgetForwarding<Platform>::potentialReorderSource() const {
    auto* platform = view();
    // `IDPath()` is an empty vector, which a caller cannot confuse with a real path because a row
    // always has at least one id.
    return platform != nullptr ? platform->potentialReorderSource() : IDPath();
}

template <class Platform>
typename TreeWidgetForwarding<Platform>::IDPath TreeWidgetForwarding<Platform>::potentialReorderTarget() const {
    auto* platform = view();
    return platform != nullptr ? platform->potentialReorderTarget() : IDPath();
}

template <class Platform>
bool TreeWidgetForwarding<Platform>::potentialReorderGood() const {
    auto* platform = view();
    return platform != nullptr && platform->potentialReorderGood();
}

// The flag written here is the one `potentialReorderGood` reads back from the same view; an empty
// handle keeps no flag, so it still reads false afterwards.
template <class Platform>
void TreeWidgetForwarding<Platform>::setPotentialReorderGood(bool good) {
    if (auto* platform = view()) platform->setPotentialReorderGood(good);
}

template <class Platform>
Callback* TreeWidgetForwarding<Platform>::reorderCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->reorderCallback() : nullptr;
}

template <class Platform>
void TreeWidgetForwarding<Platform>::setReorderCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setReorderCallback(cloneCallback(callback));
}

template <class Platform>
typename TreeWidgetForwarding<Platform>::IDPath TreeWidgetForwarding<Platform>::reorderSource() const {
    auto* platform = view();
    // Like the potential pair, both reorder paths come straight from the view; nothing is cached
    // in the handle between calls.
    return platform != nullptr ? platform->reorderSource() : IDPath();
}

template <class Platform>
typename TreeWidgetForwarding<Platform>::IDPath TreeWidgetForwarding<Platform>::reorderTarget() const {
    auto* platform = view();
    return platform != nullptr ? platform->reorderTarget() : IDPath();
}

// These two lines compile every member above for both platform classes; another `Platform` would
// need its own line here.
template class TreeWidgetForwarding<zel::pui::HierarchicalView>;
template class TreeWidgetForwarding<zel::pui::HierColumnView>;

}  // namespace zel::core
