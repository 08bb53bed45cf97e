// The column views benchmark's host: the framework's plug-in made directly on the
// simulated host (the DirectPlugin fixture, trace off) with the UI layer started on the
// manual clock, dialog template 20 and the cell picture as resources, and a shown panel
// of 400 x 500 points holding a column view and a hierarchical column view, beside bare
// controls at the same places. Rows and trees of each size are built once, before any
// timing. Two hidden source panels, each a view and a check box, feed the pop-ups.
#pragma once
#include <win32/testing.h>
#include <win32/testing_input.h>
#include <win32/testing_paint.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bare_controls.h"
#include "core/ui/ColumnView.h"
#include "core/ui/HierarchicalColumnView.h"
#include "pui/picture_resources.h"
#include "pui/widgets/widget_fixture.h"
#include "support/fixtures/direct_plugin.h"
#include "view_rows.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/Panel.h"

namespace colbench {

const std::vector<std::string> kTitles{"Name", "Size", "Kind"};
const std::vector<double> kStoredWidths{140, 80, 100};
const zel::core::Rect kListFrame(10, 10, 380, 230);
const zel::core::Rect kTreeFrame(10, 250, 380, 240);

// A hidden panel holding a view and a check box, and the pop-up that mirrors it.
template <class View>
struct PopupSource {
    PopupSource(const std::string& title, const zel::core::Rect& frame)
        : panel(title, zel::aip::Size(400, 260), false, false, kNoIcons), view(frame, kTitles, true),
          check(zel::aip::Point(10, 220), 60, "Snap", 0) {
        view.setColumnWidths(kStoredWidths);
        panel.addWidget(zel::core::Widget::impl(&view));
        panel.addWidget(&check);
    }
    ~PopupSource() {
        popup.reset();
        panel.removeWidget(&check);
        panel.removeWidget(zel::core::Widget::impl(&view));
    }

    static constexpr std::uint16_t kNoIcons[10] = {};
    zel::pui::Panel panel;
    View view;
    zel::pui::Checkbox check;
    std::unique_ptr<zel::pui::BorderlessPanel> popup;
    int shown = -1;  // the size the view holds
};

class Session : public DirectPlugin {
public:
    Session() {
        SetUp();
        host.setTrace(nullptr);
        win32::testing::useManualClock(1'700'000'000'000'000);
        win32::testing::setScreenDpi(96);
        if (make().startup() != 0) std::abort();
        pictures_.add(kLightPicture, 10);
        pictures_.add(kDarkPicture, 10);
        pictures_.install();
        views_ = std::make_unique<zel::pui::Panel>("Views", zel::aip::Size(400, 500), false, false, kNoIcons);
        views_->show();
        list_ = std::make_unique<zel::core::ColumnView>(kListFrame, kTitles, true);
        list_->setColumnWidths(kStoredWidths);
        views_->addWidget(zel::core::Widget::impl(list_.get()));
        tree_ = std::make_unique<zel::core::HierarchicalColumnView>(kTreeFrame, kTitles, true);
        tree_->setColumnWidths(kStoredWidths);
        views_->addWidget(zel::core::Widget::impl(tree_.get()));
        const HWND content = views_->window()->platformWindow()->GetSafeHwnd();
        bareList_ = std::make_unique<BareList>(content, RECT{10, 10, 390, 240});
        bareTree_ = std::make_unique<BareTree>(content, RECT{10, 250, 390, 490});
        host.pumpMessages();
    }
    ~Session() override {
        listSource_.reset();
        treeSource_.reset();
        bareList_.reset();
        bareTree_.reset();
        for (zel::core::Widget* view : {static_cast<zel::core::Widget*>(list_.get()),
                                        static_cast<zel::core::Widget*>(tree_.get())})
            views_->removeWidget(zel::core::Widget::impl(view));
        list_.reset();
        tree_.reset();
        views_.reset();
        TearDown();
    }
    void TestBody() override {}

    // ---- rows of a size, built once ----
    const std::vector<zel::core::ColumnEntry>& entries(int n) { return cached(entries_, n, columnEntries); }
    const std::vector<BareRow>& bareRowsOf(int n) { return cached(bare_, n, bareRows); }
    const std::vector<zel::core::TreeColumnEntry>& treeOf(int n) { return cached(trees_, n, treeEntries); }
    // The bare tree's texts: every node, roots and middles first.
    const std::vector<BareRow>& bareTreeRowsOf(int n) {
        return cached(bareTrees_, n, [](int leaves) { return bareRows(kRoots + kRoots * kMiddles + leaves); });
    }

    // ---- the shown views, holding n rows ----
    zel::core::ColumnView& list(int n) {
        if (listShown_ != n) list_->setEntries(entries(n));
        listShown_ = n;
        return *list_;
    }
    zel::core::HierarchicalColumnView& tree(int n) {
        if (treeShown_ != n) tree_->setEntries(treeOf(n));
        treeShown_ = n;
        return *tree_;
    }
    // After a benchmark changed the shown view's rows.
    void listChanged() { listShown_ = -1; }
    void treeChanged() { treeShown_ = -1; }
    zel::pui::Panel& views() { return *views_; }
    HWND listControl() { return list_->platformWidget()->GetSafeHwnd(); }
    HWND treeControl() { return tree_->platformWidget()->GetSafeHwnd(); }
    BareList& bareList() { return *bareList_; }
    BareTree& bareTree() { return *bareTree_; }

    // ---- the pop-ups' sources, holding n rows; the pop-up made on first use ----
    PopupSource<zel::core::ColumnView>& listSource(int n) {
        if (!listSource_) listSource_ = std::make_unique<PopupSource<zel::core::ColumnView>>("List source", kListFrame);
        if (listSource_->shown != n) listSource_->view.setEntries(entries(n));
        listSource_->shown = n;
        return *listSource_;
    }
    PopupSource<zel::core::HierarchicalColumnView>& treeSource(int n) {
        if (!treeSource_)
            treeSource_ = std::make_unique<PopupSource<zel::core::HierarchicalColumnView>>("Tree source", kListFrame);
        if (treeSource_->shown != n) treeSource_->view.setEntries(treeOf(n));
        treeSource_->shown = n;
        return *treeSource_;
    }
    // Shown again when another pop-up took the activation from it and closed it.
    template <class View>
    zel::pui::BorderlessPanel& popupOf(PopupSource<View>& source) {
        if (!source.popup) {
            source.popup = std::make_unique<zel::pui::BorderlessPanel>(false, zel::aip::Point(500, 100),
                                                                       zel::aip::Size(406, 266));
            source.popup->setContents(&source.panel);
        }
        if (!source.popup->isVisible()) {
            source.popup->show(nullptr);
            settle();
        }
        return *source.popup;
    }
    // A click as a user gives it, then the queue dispatched.
    void click(HWND control) {
        win32::testing::click(control, POINT{3, 3});
        host.pumpMessages();
    }
    // Pending messages and paints done, the draw record emptied.
    void settle() {
        win32::testing::advanceClock(200);
        host.pumpMessages();
        win32::testing::clearDrawLog();
    }

    // ---- the ledger: nothing held that was not held when marked ----
    void markLedger() { marked_ = held(); }
    bool ledgerClean() const { return held() == marked_; }

private:
    using Held = std::map<std::pair<std::string, std::string>, std::int64_t>;
    // Suites and the plug-ins' access to themselves are taken on first use and kept.
    Held held() const {
        Held counts;
        for (const aihost::LedgerEntry& entry : host.ledger().outstanding())
            if (entry.kind != "suite" && entry.kind != "access") counts[{entry.kind, entry.key}] = entry.count;
        return counts;
    }

    template <class T, class Make>
    static const T& cached(std::map<int, T>& cache, int n, Make make) {
        auto found = cache.find(n);
        if (found == cache.end()) found = cache.emplace(n, make(n)).first;
        return found->second;
    }

    static constexpr std::uint16_t kNoIcons[10] = {};
    widgettest::DialogTemplate dialogTemplate_;
    zel_test::PictureResources pictures_;
    std::unique_ptr<zel::pui::Panel> views_;
    std::unique_ptr<zel::core::ColumnView> list_;
    std::unique_ptr<zel::core::HierarchicalColumnView> tree_;
    std::unique_ptr<BareList> bareList_;
    std::unique_ptr<BareTree> bareTree_;
    std::unique_ptr<PopupSource<zel::core::ColumnView>> listSource_;
    std::unique_ptr<PopupSource<zel::core::HierarchicalColumnView>> treeSource_;
    int listShown_ = -1;
    int treeShown_ = -1;
    std::map<int, std::vector<zel::core::ColumnEntry>> entries_;
    std::map<int, std::vector<BareRow>> bare_;
    std::map<int, std::vector<zel::core::TreeColumnEntry>> trees_;
    std::map<int, std::vector<BareRow>> bareTrees_;
    Held marked_;
};

}  // namespace colbench
