// Widgets on the in-process host with the UI layer up: a started plug-in on the manual
// clock, dialog template 20 readable (the tooltip window), a top-level window whose
// content view holds the widgets, and a probe widget over a BUTTON control with the event
// mix-ins. The host's ledger must be clean when a test ends.
#pragma once
#include <win32/resources.h>
#include <win32/testing.h>
#include <win32/testing_gdi.h>
#include <win32/testing_input.h>
#include <win32/testing_paint.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/fixtures/direct_plugin.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace widgettest {

// A widget over an owner-drawn BUTTON control, with the mix-ins the tests fire.
class Probe : public zel::pui::Widget,
              public zel::pui::ClickWidget,
              public zel::pui::FocusableWidget,
              public zel::pui::BlurrableWidget,
              public zel::pui::ValueChangedWidget,
              public zel::pui::DroppableWidget,
              public zel::pui::ReorderableWidget,
              public zel::pui::CustomEventsWidget,
              public zel::pui::SelectsAllText {
public:
    explicit Probe(const zel::aip::Rect& frame, const std::string& text = "",
                   std::int32_t type = zel::pui::kButtonType)
        : Widget(type, frame, text), CustomEventsWidget(type), initialText_(text) {}

    // A control-less copy, as the widget classes' copies are (what `duplicate` makes).
    Probe(const Probe& other) : Probe(other.frameInWindow(nullptr), other.initialText_, other.type()) {}

    Widget* clone() const override { return new Probe(*this); }

    void attachToWindow(zel::pui::Window* window) override {
        if (window != nullptr) {
            auto* control = new CButton;
            const RECT rect = frameInWindow(nullptr).asRECT();
            control->Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, window->platformWindow(), ensureId());
            delete platformWindow_;
            platformWindow_ = control;
            ++controlsMade;
            updateFont();
        }
        Widget::attachToWindow(window);
        controlCreated_ = window != nullptr;
    }

    void selectAllText() override {
        ++selectAlls;
        focus();
    }

    void setAdjustment(const zel::aip::Rect& adjustment) { frameAdjustment_ = adjustment; }

    int controlsMade = 0;
    int selectAlls = 0;

private:
    std::string initialText_;
};

// A client callback that runs a function.
class Calls : public zel::core::Callback {
public:
    explicit Calls(std::function<void()> body) : body_(std::move(body)) {}
    void execute() override { body_(); }
    zel::core::Callback* clone() const override { return new Calls(body_); }

private:
    std::function<void()> body_;
};

inline zel::core::Callback* counting(int& count) {
    return new Calls([&count] { ++count; });
}

// Dialog template 20 as a resource of this program.
class DialogTemplate {
public:
    DialogTemplate() {
        std::ifstream in(DIALOG_TEMPLATE_20);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string pair;
            while (words >> pair) bytes_.push_back(static_cast<unsigned char>(std::stoi(pair, nullptr, 16)));
        }
        entry_ = ZelResource{"RT_DIALOG", 20, nullptr, bytes_.data(), bytes_.size()};
        ZelRegisterModuleResources(&anchor, &entry_, 1);
    }
    ~DialogTemplate() { ZelUnregisterModuleResources(&anchor); }
    DialogTemplate(const DialogTemplate&) = delete;
    DialogTemplate& operator=(const DialogTemplate&) = delete;

private:
    static inline int anchor = 0;
    std::vector<unsigned char> bytes_;
    ZelResource entry_{};
};

class Widgets : public DirectPlugin {
protected:
    void SetUp() override {
        DirectPlugin::SetUp();
        win32::testing::useManualClock(1'700'000'000'000'000);
        win32::testing::setScreenDpi(dpi());
        if (hostScale() != 1.0) host.settings().uiScale = hostScale();
        ASSERT_EQ(make().startup(), 0u);
        WNDCLASSW frameClass{};
        frameClass.lpfnWndProc = DefWindowProcW;
        frameClass.lpszClassName = L"ZelWidgetTestFrame";
        RegisterClassW(&frameClass);
        frame_.Attach(CreateWindowExW(0, L"ZelWidgetTestFrame", L"", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                      nullptr, nullptr, nullptr, nullptr));
        window.reset(zel::pui::createContentView(&frame_, windowType(), this));
    }

    void TearDown() override {
        window.reset();
        DestroyWindow(frame_.Detach());
        DirectPlugin::TearDown();
        EXPECT_EQ(host.pluginOutstanding(), 0);
    }

    virtual int dpi() const { return 96; }
    virtual double hostScale() const { return 1.0; }
    virtual std::int32_t windowType() const { return zel::pui::kPanelWindow; }

    HWND view() const { return window->platformWindow()->GetSafeHwnd(); }

    // The control's rectangle in the content view's pixels.
    static RECT controlRect(const zel::pui::Widget& widget) {
        RECT rect{};
        GetWindowRect(widget.platformWindow()->GetSafeHwnd(), &rect);
        MapWindowPoints(nullptr, GetParent(widget.platformWindow()->GetSafeHwnd()), reinterpret_cast<POINT*>(&rect),
                        2);
        return rect;
    }

    void elapse(std::int64_t milliseconds) {
        win32::testing::advanceClock(milliseconds);
        host.pumpMessages();
    }

    DialogTemplate dialogTemplate;
    CWnd frame_;
    std::unique_ptr<zel::pui::Window> window;
};

}  // namespace widgettest
