// Clone synchronisation: every clone takes its source's state again, and the tab orders
// and radio groups among the clones are rebuilt in the sources' own order.
#include <algorithm>

#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/Panel.h"
#include "zel_pui/Sources/widgets/PopupCloneRows.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/RadioButtonGroup.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

constexpr double kMargin = 3;

template <class Group>
void appendOnce(std::vector<Group*>& groups, Group* group) {
    if (group != nullptr && std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
}

}  // namespace

void BorderlessPanel::dismantleGroupings() {
    for (TabOrder* order : tabOrders_) {
        if (order == nullptr) continue;
        while (order->widgets() != nullptr && !order->widgets()->isEmpty()) order->removeFirst();
        delete order;
    }
    tabOrders_.clear();
    for (RadioButtonGroup* group : radioGroups_) {
        if (group == nullptr) continue;
        while (!group->members().isEmpty()) group->remove(group->members().front());
        delete group;
    }
    radioGroups_.clear();
}

void BorderlessPanel::syncClones(bool resize) {
    dismantleGroupings();
    // The sources' tab orders and radio groups, in the order the clones first meet them.
    std::vector<TabOrder*> sourceOrders;
    std::vector<RadioButtonGroup*> sourceGroups;
    for (const ClonePair& pair : clones_) {
        Widget* clone = pair.first;
        Widget* source = pair.second;
        if (clone == nullptr || source == nullptr || !sourceListed(source)) continue;
        appendOnce(sourceOrders, source->tabOrder());
        const CloneRow* row = cloneRowFor(clone->type());
        if (row == nullptr || !row->isOfClass(clone) || !row->isOfClass(source)) continue;
        row->sync(*this, *clone, *source);
        if (auto* radio = dynamic_cast<RadioButton*>(source)) appendOnce(sourceGroups, radio->group());
    }
    if (resize && sourcePanel_ != nullptr) {
        const zel::aip::Point corner = position();
        const zel::aip::Rect panel = sourcePanel_->frame();
        setSize(zel::aip::Size(panel.size.width + 2 * kMargin, panel.size.height + 2 * kMargin));
        setPosition(corner);
    }
    // Each group and tab order among the clones lists them as the source's lists its members.
    for (RadioButtonGroup* sourceGroup : sourceGroups) {
        auto* group = new RadioButtonGroup;
        for (RadioButton* member : sourceGroup->members()) {
            if (auto* clone = dynamic_cast<RadioButton*>(cloneOf(member))) group->add(clone);
        }
        radioGroups_.pushBack(group);
    }
    for (TabOrder* sourceOrder : sourceOrders) {
        auto* order = new TabOrder;
        for (Widget* member : *sourceOrder->widgets()) {
            if (Widget* clone = cloneOf(member)) order->append(clone);
        }
        tabOrders_.pushBack(order);
    }
}

}  // namespace zel::pui
