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
// Each case runs its bare baseline in step (paired_run.h): both at every iteration, so the
// ratio compares times taken together. The ledger is checked and the draw record emptied
// after every side, outside the timed region. A table of the medians, each case's ratio to
// its baseline, the growth from 10 000 to 100 000 rows and the calls counted per page
// repaint follows the runs. The measured cases without the quadratic push, median of five:
//   column_views_bench --benchmark_filter=-push --benchmark_repetitions=5
// `--sizes=N` measures one size.
#include <benchmark/benchmark.h>
#include <win32/testing_counters.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/TimeKeepingReporter.h"
#include "support/sizes_option.h"
#include "paired_run.h"
#include "views_session.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/TreeRecordPaths.h"

namespace {

using colbench::Session;
using colbench::Side;
using zel::core::ColumnEntry;

Session* session = nullptr;

// Outside the timed region after each side's body: the draw record emptied, the ledger
// checked, then what the next iteration needs back restored.
bool afterSide(Side& side) {
    win32::testing::clearDrawLog();
    const bool clean = session->ledgerClean();
    if (side.restore) side.restore();
    return clean;
}

// ---- (a) fill ----
Side listFill(int n) {
    zel::core::ColumnView& view = session->list(n);
    const auto& rows = session->entries(n);
    return {[&view, &rows] { view.setEntries(rows); }};
}
Side bareListFill(int n) {
    const auto& rows = session->bareRowsOf(n);
    return {[&rows] { session->bareList().fill(rows); }};
}
Side treeFill(int n) {
    zel::core::HierarchicalColumnView& view = session->tree(n);
    const auto& roots = session->treeOf(n);
    return {[&view, &roots] { view.setEntries(roots); }};
}
Side bareTreeFill(int n) {
    const auto& rows = session->bareTreeRowsOf(n);
    return {[&rows, n] { session->bareTree().fill(rows, n); }};
}

// ---- (b) attach: a view of its own holding the rows, placed and taken out again ----
template <class View, class Rows>
Side attach(const zel::core::Rect& frame, const Rows& rows, bool storedWidths) {
    auto view = std::make_shared<View>(frame, colbench::kTitles, true);
    if (storedWidths) view->setColumnWidths(colbench::kStoredWidths);
    view->setEntries(rows);
    zel::pui::Widget* platform = zel::core::Widget::impl(view.get());
    return {[platform, view] { session->views().addWidget(platform); },
            [platform] { session->views().removeWidget(platform); }};
}
template <bool storedWidths>
Side listAttach(int n) {
    return attach<zel::core::ColumnView>(colbench::kListFrame, session->entries(n), storedWidths);
}
template <bool storedWidths>
Side treeAttach(int n) {
    return attach<zel::core::HierarchicalColumnView>(colbench::kTreeFrame, session->treeOf(n), storedWidths);
}

// ---- (c) scroll and repaint ----
constexpr int kPagesPerStart = 20;
constexpr int kStarts = 3;
constexpr int kTreeRows = colbench::kRoots * (colbench::kMiddles + 1);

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

// Paging through the control; `done` after the last iteration, the counts taken before it.
Side repaintPages(HWND control, int rows, const std::function<void()>& done) {
    return {[control, rows] { pageThrough(control, rows); }, nullptr,
            [control, rows, done](benchmark::State& state) {
                countPerPage(state, control, rows);
                done();
            }};
}

template <bool selected>
Side listRepaint(int n) {
    zel::core::ColumnView& view = session->list(n);
    if (selected)
        view.setSelectedIndex(n - 1);
    else
        view.clearSelection();
    return repaintPages(session->listControl(), n, [&view] { view.clearSelection(); });
}
Side bareListRepaint(int n) {
    session->bareList().fill(session->bareRowsOf(n));
    const HWND control = session->bareList().control();
    return {[control, n] { pageThrough(control, n); }};
}
template <bool selected>
Side treeRepaint(int n) {
    zel::core::HierarchicalColumnView& view = session->tree(n);
    view.setSelectedIndexPath(selected ? std::vector<std::int32_t>{colbench::kRoots - 1, colbench::kMiddles - 1}
                                       : std::vector<std::int32_t>{});
    return repaintPages(session->treeControl(), kTreeRows, [&view] { view.setSelectedIndexPath({}); });
}
Side bareTreeRepaint(int n) {
    session->bareTree().fill(session->bareTreeRowsOf(n), n);
    const HWND control = session->bareTree().control();
    return {[control] { pageThrough(control, kTreeRows); }};
}

// ---- (d) sort by the size column, rising and falling by turns ----
template <class Key, class Item>
void sortByKey(std::vector<std::pair<Key, Item>>& items, bool rising) {
    std::sort(items.begin(), items.end(), [rising](const auto& a, const auto& b) {
        return rising ? a.first < b.first : b.first < a.first;
    });
}
// The shown list's rows were changed: the session fills it again when next asked.
void listChanged(benchmark::State&) { session->listChanged(); }

Side listSort(int n) {
    zel::core::ColumnView& view = session->list(n);
    std::vector<std::pair<std::string, ColumnEntry>> model;
    for (int k = 0; k < n; ++k) model.emplace_back(colbench::rowTexts(k).size, session->entries(n)[static_cast<std::size_t>(k)]);
    return {[&view, model = std::move(model), rising = true]() mutable {
                sortByKey(model, rising);
                rising = !rising;
                std::vector<ColumnEntry> sorted;
                sorted.reserve(model.size());
                for (const auto& item : model) sorted.push_back(item.second);
                view.setEntries(sorted);
            },
            nullptr, listChanged};
}
Side bareListSort(int n) {
    const auto& rows = session->bareRowsOf(n);
    std::vector<std::pair<std::wstring, int>> model;
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) model.emplace_back(rows[static_cast<std::size_t>(k)].texts[1], k);
    return {[&rows, model = std::move(model), rising = true, order = std::vector<int>()]() mutable {
        sortByKey(model, rising);
        rising = !rising;
        order.clear();
        for (const auto& item : model) order.push_back(item.second);
        session->bareList().fill(rows, &order);
    }};
}

// ---- (e) one change on the full list ----
Side listInsert(int n) {
    zel::core::ColumnView& view = session->list(n);
    const std::string middle = colbench::rowTexts(n / 2).name;
    const ColumnEntry added = colbench::columnEntry(n);
    return {[&view, middle, added] { view.insertEntry(middle, added); },
            [&view, added, out = colbench::columnEntry(n)]() mutable { view.removeEntry(added.id(), out); }};
}
Side listRemove(int n) {
    zel::core::ColumnView& view = session->list(n);
    const std::string before = colbench::rowTexts(n / 2 - 1).name;
    const std::string middle = colbench::rowTexts(n / 2).name;
    auto out = std::make_shared<ColumnEntry>(colbench::columnEntry(n));
    return {[&view, middle, out] { view.removeEntry(middle, *out); },
            [&view, before, out] { view.insertEntry(before, *out); }};
}
Side listReorder(int n) {
    zel::core::ColumnView& view = session->list(n);
    const std::string first = colbench::rowTexts(0).name;
    const std::string middle = colbench::rowTexts(n / 2).name;
    return {[&view, first, middle, out = true]() mutable {
                view.reorderEntry(first, out ? middle : "");
                out = !out;
            },
            nullptr, listChanged};
}

// Report only: the list filled one row at a time.
Side listPush(int n) {
    zel::core::ColumnView& view = session->list(n);
    const auto& rows = session->entries(n);
    return {[&view, &rows] {
                view.clearEntries();
                for (const ColumnEntry& row : rows) view.pushEntry(row);
            },
            nullptr, listChanged};
}

// ---- (f) pop-ups ----
template <class Source>
Side popupOpen(Source& source) {
    zel::pui::BorderlessPanel& popup = session->popupOf(source);
    return {[&popup, &source] { popup.setContents(&source.panel); }};
}
// The click must reach the source's check box through its clone: one that lands on another
// window measures nothing, so the run fails.
template <class Source>
Side popupClick(Source& source) {
    zel::pui::BorderlessPanel& popup = session->popupOf(source);
    popup.setContents(&source.panel);
    const HWND clone = popup.cloneOf(&source.check)->platformWindow()->GetSafeHwnd();
    auto before = std::make_shared<std::int32_t>(source.check.state());
    auto missed = std::make_shared<bool>(false);
    return {[clone] { session->click(clone); },
            [&source, before, missed] {
                if (source.check.state() == *before) *missed = true;
                *before = source.check.state();
            },
            [missed](benchmark::State& state) {
                if (*missed) state.SkipWithError("a click missed the cloned check box");
            }};
}
Side listPopupOpen(int n) { return popupOpen(session->listSource(n)); }
Side listPopupClick(int n) { return popupClick(session->listSource(n)); }
Side treePopupOpen(int n) { return popupOpen(session->treeSource(n)); }
Side treePopupClick(int n) { return popupClick(session->treeSource(n)); }

// A copy of every row record of the source view, the old copies deleted, and the bare fill.
Side bareListClone(int n) {
    auto* view = dynamic_cast<zel::pui::ColumnView*>(zel::core::Widget::impl(&session->listSource(n).view));
    const auto& rows = session->bareRowsOf(n);
    auto copies = std::make_shared<std::vector<std::unique_ptr<zel::pui::BaseColumnEntryData>>>();
    return {[view, &rows, copies] {
        copies->clear();
        for (zel::pui::BaseColumnEntryData* row : *view->entries()) copies->emplace_back(row->clone());
        session->bareList().fill(rows);
    }};
}
Side bareTreeClone(int n) {
    auto* view = dynamic_cast<zel::pui::HierColumnView*>(zel::core::Widget::impl(&session->treeSource(n).view));
    const auto& rows = session->bareTreeRowsOf(n);
    auto copies = std::make_shared<zel::pui::TreeColumnRecords>();
    return {[view, &rows, n, copies] {
                zel::pui::treepaths::deleteRecords(*copies);
                *copies = view->copiedEntries();
                session->bareTree().fill(rows, n);
            },
            nullptr, [copies](benchmark::State&) { zel::pui::treepaths::deleteRecords(*copies); }};
}

using MakeSide = Side (*)(int rows);

struct Case {
    const char* name;
    MakeSide framework;
    MakeSide bare;     // the baseline timed in step with it
    int largest = 0;  // measured only up to this size (0: every size)
};

const Case kCases[] = {
    {"list/fill", listFill, bareListFill},
    {"tree/fill", treeFill, bareTreeFill},
    {"list/attach_widths", listAttach<true>, bareListFill},
    {"list/attach_measured", listAttach<false>, bareListFill},
    {"tree/attach_widths", treeAttach<true>, bareTreeFill},
    {"tree/attach_measured", treeAttach<false>, bareTreeFill},
    {"list/repaint", listRepaint<false>, bareListRepaint},
    {"list/repaint_selected", listRepaint<true>, bareListRepaint},
    {"tree/repaint", treeRepaint<false>, bareTreeRepaint},
    {"tree/repaint_selected", treeRepaint<true>, bareTreeRepaint},
    {"list/sort", listSort, bareListSort},
    {"list/insert", listInsert, bareListFill},
    {"list/remove", listRemove, bareListFill},
    {"list/reorder", listReorder, bareListFill},
    {"list/popup_open", listPopupOpen, bareListClone},
    {"list/popup_click", listPopupClick, bareListClone},
    {"tree/popup_open", treePopupOpen, bareTreeClone},
    {"tree/popup_click", treePopupClick, bareTreeClone},
    {"list/push", listPush, bareListFill, 10000},
};

void runCase(benchmark::State& state, const Case& each) {
    const int n = static_cast<int>(state.range(0));
    Side framework = each.framework(n);
    Side bare = each.bare(n);
    session->settle();
    session->markLedger();
    colbench::runPaired(state, framework, bare, afterSide);
}

void registerAll(const std::vector<int>& sizes) {
    for (int size : sizes)
        for (const Case& each : kCases) {
            if (each.largest != 0 && size > each.largest) continue;
            auto* benchmark = benchmark::RegisterBenchmark(each.name, [&each](benchmark::State& state) { runCase(state, each); })
                                  ->Arg(size)
                                  ->Unit(benchmark::kMillisecond);
            // Quadratic by design: one run is enough to show it.
            if (each.largest != 0) benchmark->Iterations(1)->Repetitions(1);
        }
}

// A figure of a case's run at `size`: the median of the repetitions when there were
// several, else the one run; 0 when not run. `counter`: empty for the time, "cpu" for the
// CPU time, else a counter's name.
double figure(const bench_support::TimeKeepingReporter& reporter, const Case& each, int size,
              const std::string& counter) {
    std::string run = std::string(each.name) + "/" + std::to_string(size);
    if (each.largest != 0) run += "/iterations:1/repeats:1";
    const auto of = [&](const std::string& name) {
        return counter.empty() ? reporter.time(name) : counter == "cpu" ? reporter.cpuTime(name) : reporter.counter(name, counter);
    };
    const double median = of(run + "_median");
    return median > 0 ? median : of(run);
}

void printTable(const bench_support::TimeKeepingReporter& reporter, const std::vector<int>& sizes) {
    std::printf("\nPaired per iteration; ratio: the median of the repetitions' framework / bare\n");
    std::printf("%-24s %8s %10s %10s %7s %10s %10s %7s\n", "case", "rows", "ms", "bare ms", "ratio", "cpu ms",
                "bare cpu", "ratio");
    for (const Case& each : kCases)
        for (int size : sizes) {
            const double time = figure(reporter, each, size, "");
            if (time <= 0) continue;
            std::printf("%-24s %8d %10.3f %10.3f %7.2f %10.3f %10.3f %7.2f\n", each.name, size, time,
                        figure(reporter, each, size, "bare_ms"), figure(reporter, each, size, "ratio"),
                        figure(reporter, each, size, "cpu"), figure(reporter, each, size, "bare_cpu_ms"),
                        figure(reporter, each, size, "cpu_ratio"));
        }
    std::printf("\nGrowth of the medians, framework (bare)\n");
    std::printf("%-24s %18s %18s %18s\n", "case", "10k -> 100k", "cpu 10k -> 100k", "100k / 1k");
    const auto growth = [&](const Case& each, const std::string& counter, int from, int to) {
        const double before = figure(reporter, each, from, counter);
        return before > 0 ? figure(reporter, each, to, counter) / before : 0.0;
    };
    for (const Case& each : kCases) {
        if (figure(reporter, each, 100000, "") <= 0) continue;
        std::printf("%-24s %9.2f (%6.2f) %9.2f (%6.2f) %9.2f (%6.2f)\n", each.name, growth(each, "", 10000, 100000),
                    growth(each, "bare_ms", 10000, 100000), growth(each, "cpu", 10000, 100000),
                    growth(each, "bare_cpu_ms", 10000, 100000), growth(each, "", 1000, 100000),
                    growth(each, "bare_ms", 1000, 100000));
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
