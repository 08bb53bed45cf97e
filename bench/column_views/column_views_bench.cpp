// The column views against bare stand-in controls, at 1 000, 10 000 and 100 000 rows (a
// tree of as many leaves under 100 roots of ten middle nodes each, roots expanded):
//   fill:      setEntries on the shown view          / bare delete-all and insert of every row
//   attach:    placing a view that holds the rows, with stored widths and measured ones
//                                                     / the bare fill
//   repaint:   three times 20 pages down with a repaint after each, from the top, the
//              middle and the end, nothing or the last row selected
//                                                     / a bare control painting the same texts
//   sort:      the client's entries sorted by size, then setEntries
//                                                     / the bare texts sorted, then the bare fill
//   insert, remove, reorder: one change on the full list / the bare fill
//   popup_open, popup_click: a pop-up mirroring a panel of the view and a check box made
//              again, and one click on the cloned check box (forward and re-sync)
//                                                     / a copy of every row record and the bare fill
//   push (reported only): the list filled one pushEntry at a time.
// The ledger is checked and the draw record emptied after every iteration, outside the
// timed region. A table of the medians, each case's ratio to its bare baseline, the
// growth from 10 000 to 100 000 rows and the calls counted per page repaint follows the runs.
#include <benchmark/benchmark.h>
#include <win32/testing_counters.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/TimeKeepingReporter.h"
#include "support/sizes_option.h"
#include "views_session.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/TreeRecordPaths.h"

namespace {

using colbench::Session;
using zel::core::ColumnEntry;

Session* session = nullptr;

int sizeOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Outside the timed region after each iteration: the draw record emptied, the ledger
// checked, then `restore` (what the next iteration needs back).
bool between(benchmark::State& state, const std::function<void()>& restore = nullptr) {
    state.PauseTiming();
    win32::testing::clearDrawLog();
    const bool clean = session->ledgerClean();
    if (restore) restore();
    state.ResumeTiming();
    if (!clean) state.SkipWithError("an iteration left references held");
    return clean;
}

// Runs `body` per iteration with the ledger marked first.
void timed(benchmark::State& state, const std::function<void()>& body,
           const std::function<void()>& restore = nullptr) {
    session->settle();
    session->markLedger();
    for (auto _ : state) {
        body();
        if (!between(state, restore)) break;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- (a) fill ----
void listFill(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::ColumnView& view = session->list(n);
    const auto& rows = session->entries(n);
    timed(state, [&] { view.setEntries(rows); });
}
void bareListFill(benchmark::State& state) {
    const auto& rows = session->bareRowsOf(sizeOf(state));
    timed(state, [&] { session->bareList().fill(rows); });
}
void treeFill(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::HierarchicalColumnView& view = session->tree(n);
    const auto& roots = session->treeOf(n);
    timed(state, [&] { view.setEntries(roots); });
}
void bareTreeFill(benchmark::State& state) {
    const int n = sizeOf(state);
    const auto& rows = session->bareTreeRowsOf(n);
    timed(state, [&] { session->bareTree().fill(rows, n); });
}

// ---- (b) attach: a view of its own holding the rows, placed and taken out again ----
template <class View, class Rows>
void attach(benchmark::State& state, const zel::core::Rect& frame, const Rows& rows, bool storedWidths) {
    View view(frame, colbench::kTitles, true);
    if (storedWidths) view.setColumnWidths(colbench::kStoredWidths);
    view.setEntries(rows);
    zel::pui::Widget* platform = zel::core::Widget::impl(&view);
    timed(state, [&] { session->views().addWidget(platform); }, [&] { session->views().removeWidget(platform); });
}
template <bool storedWidths>
void listAttach(benchmark::State& state) {
    attach<zel::core::ColumnView>(state, colbench::kListFrame, session->entries(sizeOf(state)), storedWidths);
}
template <bool storedWidths>
void treeAttach(benchmark::State& state) {
    attach<zel::core::HierarchicalColumnView>(state, colbench::kTreeFrame, session->treeOf(sizeOf(state)),
                                              storedWidths);
}

// ---- (c) scroll and repaint ----
constexpr int kPagesPerStart = 20;
constexpr int kStarts = 3;

// 20 pages down with a repaint after each, from the top, the middle and the end.
void pageThrough(HWND control, int rows) {
    for (const int start : {0, rows / 2, rows}) {
        SetScrollPos(control, SB_VERT, start, FALSE);
        for (int page = 0; page < kPagesPerStart; ++page) {
            SendMessageW(control, WM_VSCROLL, SB_PAGEDOWN, 0);
            win32::testing::repaint(control, false);
        }
    }
}

// The list view and PNG decodes one page repaint costs, counted over one more pass.
void countPerPage(benchmark::State& state, HWND control, int rows) {
    win32::testing::clearCallCounts();
    win32::testing::countCalls(true);
    pageThrough(control, rows);
    win32::testing::countCalls(false);
    win32::testing::clearDrawLog();
    const win32::testing::CallCounts counts = win32::testing::callCounts();
    const double pages = kPagesPerStart * kStarts;
    state.counters["nextitem_per_page"] = static_cast<double>(counts.listViewNextItem) / pages;
    state.counters["png_per_page"] = static_cast<double>(counts.pngDecodes) / pages;
}

void repaintPages(benchmark::State& state, HWND control, int rows) {
    timed(state, [&] { pageThrough(control, rows); });
    countPerPage(state, control, rows);
}

template <bool selected>
void listRepaint(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::ColumnView& view = session->list(n);
    if (selected)
        view.setSelectedIndex(n - 1);
    else
        view.clearSelection();
    repaintPages(state, session->listControl(), n);
    view.clearSelection();
}
void bareListRepaint(benchmark::State& state) {
    const int n = sizeOf(state);
    session->bareList().fill(session->bareRowsOf(n));
    repaintPages(state, session->bareList().control(), n);
}
template <bool selected>
void treeRepaint(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::HierarchicalColumnView& view = session->tree(n);
    view.setSelectedIndexPath(selected ? std::vector<std::int32_t>{colbench::kRoots - 1, colbench::kMiddles - 1}
                                       : std::vector<std::int32_t>{});
    repaintPages(state, session->treeControl(), colbench::kRoots * (colbench::kMiddles + 1));
    view.setSelectedIndexPath({});
}
void bareTreeRepaint(benchmark::State& state) {
    const int n = sizeOf(state);
    session->bareTree().fill(session->bareTreeRowsOf(n), n);
    repaintPages(state, session->bareTree().control(), colbench::kRoots * (colbench::kMiddles + 1));
}

// ---- (d) sort by the size column, rising and falling by turns ----
template <class Key, class Item>
void sortByKey(std::vector<std::pair<Key, Item>>& items, bool rising) {
    std::sort(items.begin(), items.end(), [rising](const auto& a, const auto& b) {
        return rising ? a.first < b.first : b.first < a.first;
    });
}
void listSort(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::ColumnView& view = session->list(n);
    std::vector<std::pair<std::string, ColumnEntry>> model;
    for (int k = 0; k < n; ++k) model.emplace_back(colbench::rowTexts(k).size, session->entries(n)[static_cast<std::size_t>(k)]);
    bool rising = true;
    timed(state, [&] {
        sortByKey(model, rising);
        rising = !rising;
        std::vector<ColumnEntry> sorted;
        sorted.reserve(model.size());
        for (const auto& item : model) sorted.push_back(item.second);
        view.setEntries(sorted);
    });
    session->listChanged();
}
void bareListSort(benchmark::State& state) {
    const auto& rows = session->bareRowsOf(sizeOf(state));
    std::vector<std::pair<std::wstring, int>> model;
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) model.emplace_back(rows[static_cast<std::size_t>(k)].texts[1], k);
    bool rising = true;
    std::vector<int> order;
    timed(state, [&] {
        sortByKey(model, rising);
        rising = !rising;
        order.clear();
        for (const auto& item : model) order.push_back(item.second);
        session->bareList().fill(rows, &order);
    });
}

// ---- (e) one change on the full list ----
void listInsert(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::ColumnView& view = session->list(n);
    const std::string middle = colbench::rowTexts(n / 2).name;
    const ColumnEntry added = colbench::columnEntry(n);
    ColumnEntry out = colbench::columnEntry(n);
    timed(state, [&] { view.insertEntry(middle, added); }, [&] { view.removeEntry(added.id(), out); });
}
void listRemove(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::ColumnView& view = session->list(n);
    const std::string before = colbench::rowTexts(n / 2 - 1).name;
    const std::string middle = colbench::rowTexts(n / 2).name;
    ColumnEntry out = colbench::columnEntry(n);
    timed(state, [&] { view.removeEntry(middle, out); }, [&] { view.insertEntry(before, out); });
}
void listReorder(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::ColumnView& view = session->list(n);
    const std::string first = colbench::rowTexts(0).name;
    const std::string middle = colbench::rowTexts(n / 2).name;
    bool out = true;
    timed(state, [&] {
        view.reorderEntry(first, out ? middle : "");
        out = !out;
    });
    session->listChanged();
}

// Report only: the list filled one row at a time.
void listPush(benchmark::State& state) {
    const int n = sizeOf(state);
    zel::core::ColumnView& view = session->list(n);
    const auto& rows = session->entries(n);
    timed(state, [&] {
        view.clearEntries();
        for (const ColumnEntry& row : rows) view.pushEntry(row);
    });
    session->listChanged();
}

// ---- (f) pop-ups ----
template <class Source>
void popupOpen(benchmark::State& state, Source& source) {
    zel::pui::BorderlessPanel& popup = session->popupOf(source);
    timed(state, [&] { popup.setContents(&source.panel); });
}
template <class Source>
void popupClick(benchmark::State& state, Source& source) {
    zel::pui::BorderlessPanel& popup = session->popupOf(source);
    popup.setContents(&source.panel);
    const HWND clone = popup.cloneOf(&source.check)->platformWindow()->GetSafeHwnd();
    timed(state, [&] { session->click(clone); });
}
void listPopupOpen(benchmark::State& state) { popupOpen(state, session->listSource(sizeOf(state))); }
void listPopupClick(benchmark::State& state) { popupClick(state, session->listSource(sizeOf(state))); }
void treePopupOpen(benchmark::State& state) { popupOpen(state, session->treeSource(sizeOf(state))); }
void treePopupClick(benchmark::State& state) { popupClick(state, session->treeSource(sizeOf(state))); }

// A copy of every row record of the source view, the old copies deleted, and the bare fill.
void bareListClone(benchmark::State& state) {
    const int n = sizeOf(state);
    auto* view = dynamic_cast<zel::pui::ColumnView*>(zel::core::Widget::impl(&session->listSource(n).view));
    const auto& rows = session->bareRowsOf(n);
    std::vector<std::unique_ptr<zel::pui::BaseColumnEntryData>> copies;
    timed(state, [&] {
        copies.clear();
        for (zel::pui::BaseColumnEntryData* row : *view->entries()) copies.emplace_back(row->clone());
        session->bareList().fill(rows);
    });
}
void bareTreeClone(benchmark::State& state) {
    const int n = sizeOf(state);
    auto* view = dynamic_cast<zel::pui::HierColumnView*>(zel::core::Widget::impl(&session->treeSource(n).view));
    const auto& rows = session->bareTreeRowsOf(n);
    zel::pui::TreeColumnRecords copies;
    timed(state, [&] {
        zel::pui::treepaths::deleteRecords(copies);
        copies = view->copiedEntries();
        session->bareTree().fill(rows, n);
    });
    zel::pui::treepaths::deleteRecords(copies);
}

struct Case {
    const char* name;
    void (*run)(benchmark::State&);
    const char* baseline;  // the bare case it is measured against; null for a baseline
    int largest = 0;       // measured only up to this size (0: every size)
};

const Case kCases[] = {
    {"bare/list_fill", bareListFill, nullptr},
    {"bare/tree_fill", bareTreeFill, nullptr},
    {"bare/list_repaint", bareListRepaint, nullptr},
    {"bare/tree_repaint", bareTreeRepaint, nullptr},
    {"bare/list_sort", bareListSort, nullptr},
    {"bare/list_clone", bareListClone, nullptr},
    {"bare/tree_clone", bareTreeClone, nullptr},
    {"list/fill", listFill, "bare/list_fill"},
    {"tree/fill", treeFill, "bare/tree_fill"},
    {"list/attach_widths", listAttach<true>, "bare/list_fill"},
    {"list/attach_measured", listAttach<false>, "bare/list_fill"},
    {"tree/attach_widths", treeAttach<true>, "bare/tree_fill"},
    {"tree/attach_measured", treeAttach<false>, "bare/tree_fill"},
    {"list/repaint", listRepaint<false>, "bare/list_repaint"},
    {"list/repaint_selected", listRepaint<true>, "bare/list_repaint"},
    {"tree/repaint", treeRepaint<false>, "bare/tree_repaint"},
    {"tree/repaint_selected", treeRepaint<true>, "bare/tree_repaint"},
    {"list/sort", listSort, "bare/list_sort"},
    {"list/insert", listInsert, "bare/list_fill"},
    {"list/remove", listRemove, "bare/list_fill"},
    {"list/reorder", listReorder, "bare/list_fill"},
    {"list/popup_open", listPopupOpen, "bare/list_clone"},
    {"list/popup_click", listPopupClick, "bare/list_clone"},
    {"tree/popup_open", treePopupOpen, "bare/tree_clone"},
    {"tree/popup_click", treePopupClick, "bare/tree_clone"},
    {"list/push", listPush, "bare/list_fill", 10000},
};

void registerAll(const std::vector<int>& sizes) {
    for (int size : sizes)
        for (const Case& each : kCases) {
            if (each.largest != 0 && size > each.largest) continue;
            auto* benchmark = benchmark::RegisterBenchmark(each.name, each.run)->Arg(size)->Unit(benchmark::kMillisecond);
            // Quadratic by design: one run is enough to show it.
            if (each.largest != 0) benchmark->Iterations(1)->Repetitions(1);
        }
}

// The median of the repetitions when there were several, else the one run; 0 when not run.
double timeOf(const bench_support::TimeKeepingReporter& reporter, const std::string& name, int size) {
    const std::string run = name + "/" + std::to_string(size);
    const double median = reporter.time(run + "_median");
    return median > 0 ? median : reporter.time(run);
}

void printTable(const bench_support::TimeKeepingReporter& reporter, const std::vector<int>& sizes) {
    std::printf("\n%-24s %8s %12s %12s %8s\n", "case", "rows", "ms", "bare ms", "ratio");
    for (const Case& each : kCases) {
        if (each.baseline == nullptr) continue;
        for (int size : sizes) {
            const double time = timeOf(reporter, each.name, size);
            const double bare = timeOf(reporter, each.baseline, size);
            if (time <= 0) continue;
            std::printf("%-24s %8d %12.3f %12.3f %8.2f\n", each.name, size, time, bare, bare > 0 ? time / bare : 0.0);
        }
    }
    std::printf("\n%-24s %14s %14s\n", "case", "10k -> 100k", "100k / 1k");
    for (const Case& each : kCases) {
        const double small = timeOf(reporter, each.name, 1000);
        const double ten = timeOf(reporter, each.name, 10000);
        const double hundred = timeOf(reporter, each.name, 100000);
        if (hundred <= 0) continue;
        std::printf("%-24s %14.2f %14.2f\n", each.name, ten > 0 ? hundred / ten : 0.0, small > 0 ? hundred / small : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    const std::vector<int> sizes = bench::takeSizes(argc, argv, {1000, 10000, 100000}, args);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    registerAll(sizes);
    bench_support::TimeKeepingReporter reporter;
    {
        Session theSession;
        session = &theSession;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        session = nullptr;
    }
    printTable(reporter, sizes);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
