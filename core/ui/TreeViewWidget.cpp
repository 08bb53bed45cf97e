#include "core/ui/TreeViewWidget.h"

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"

namespace zel::core {

zel::pui::HierarchicalView* TreeViewWidget::view() const {
    return dynamic_cast<zel::pui::HierarchicalView*>(impl(this));
}

void TreeViewWidget::clearSelection() {
    if (auto* platform = view()) platform->clearSelection();
}

void TreeViewWidget::valueChanged() {
    if (auto* platform = view()) platform->zel::pui::ValueChangedWidget::valueChanged();
}

Callback* TreeViewWidget::valueChangedCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->valueChangedCallback() : nullptr;
}

void TreeViewWidget::setValueChangedCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setValueChangedCallback(cloneCallback(callback));
}

Callback* TreeViewWidget::doubleClickCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->doubleClickCallback() : nullptr;
}

void TreeViewWidget::setDoubleClickCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setDoubleClickCallback(cloneCallback(callback));
}

Callback* TreeViewWidget::editCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->editCallback() : nullptr;
}

void TreeViewWidget::setEditCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setEditCallback(cloneCallback(callback));
}

bool TreeViewWidget::reorderable() const {
    auto* platform = view();
    return platform != nullptr && platform->reorderable();
}

void TreeViewWidget::setReorderable(bool reorderable) {
    if (auto* platform = view()) platform->setReorderable(reorderable);
}

Callback* TreeViewWidget::potentialReorderCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->potentialReorderCallback() : nullptr;
}

void TreeViewWidget::setPotentialReorderCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setPotentialReorderCallback(cloneCallback(callback));
}

TreeViewWidget::IDPath TreeViewWidget::potentialReorderSource() const {
    auto* platform = view();
    return platform != nullptr ? platform->potentialReorderSource() : IDPath();
}

TreeViewWidget::IDPath TreeViewWidget::potentialReorderTarget() const {
    auto* platform = view();
    return platform != nullptr ? platform->potentialReorderTarget() : IDPath();
}

bool TreeViewWidget::potentialReorderGood() const {
    auto* platform = view();
    return platform != nullptr && platform->potentialReorderGood();
}

void TreeViewWidget::setPotentialReorderGood(bool good) {
    if (auto* platform = view()) platform->setPotentialReorderGood(good);
}

Callback* TreeViewWidget::reorderCallback() const {
    auto* platform = view();
    return platform != nullptr ? platform->reorderCallback() : nullptr;
}

void TreeViewWidget::setReorderCallback(const Callback& callback) {
    if (auto* platform = view()) platform->setReorderCallback(cloneCallback(callback));
}

TreeViewWidget::IDPath TreeViewWidget::reorderSource() const {
    auto* platform = view();
    return platform != nullptr ? platform->reorderSource() : IDPath();
}

TreeViewWidget::IDPath TreeViewWidget::reorderTarget() const {
    auto* platform = view();
    return platform != nullptr ? platform->reorderTarget() : IDPath();
}

}  // namespace zel::core
