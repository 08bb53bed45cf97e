// Host panels on the widgets fixture: the host's record of a platform panel, its frame
// window's place, and how many times the panel asked the host for its window.
#pragma once
#include <aihost/panels.h>

#include <string>
#include <vector>

#include "pui/widgets/widget_fixture.h"
#include "zel_pui/Sources/widgets/Panel.h"

namespace widgettest {

class Panels : public Widgets {
protected:
    aihost::HostPanel& hostOf(const zel::pui::Panel& panel) {
        aihost::HostPanel* found = aihost::Panels::of(host).find(panel.hostPanel());
        EXPECT_NE(found, nullptr);
        return *found;
    }

    static std::vector<std::uint16_t> ids(const AIPanelIconIDs& list) {
        return std::vector<std::uint16_t>(list.ids, list.ids + list.count);
    }

    POINT frameOrigin(const zel::pui::Panel& panel) {
        RECT rect{};
        GetWindowRect(static_cast<HWND>(hostOf(panel).frame), &rect);
        return POINT{rect.left, rect.top};
    }

    // Host calls of one function traced so far, leaving the trace empty.
    int tracedCalls(const std::string& function) {
        const std::string text = take(trace);
        int count = 0;
        for (std::size_t at = text.find(function); at != std::string::npos; at = text.find(function, at + 1)) ++count;
        return count;
    }

    // Runs the clock forward in steps of 10 ms, pumping after each, as the host's loop would.
    void advance(std::int64_t milliseconds) {
        for (std::int64_t done = 0; done < milliseconds; done += 10) elapse(10);
    }

    static constexpr std::uint16_t kNoIcons[10] = {};
};

}  // namespace widgettest
