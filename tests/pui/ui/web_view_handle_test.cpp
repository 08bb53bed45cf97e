// The web view handle: what an empty handle answers, the text and tooltip it never has, the
// script call it forwards with a copy of the client's callback, and duplicates with ids of
// their own.
#include "core/Callback.h"
#include "core/ui/WebView.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"
#include "pui/widgets/web_view_fixture.h"

namespace {

using zel::core::Rect;
using zel::core::WebView;

// Uses the web view fixture, which provides the host message pump and the scripted responder.
class WebViewHandle : public widgettest::WebViews {};

// An empty handle still reports type 180, while every query answers false or empty.
// lastScriptError leaves its out string untouched, the script call never runs the callback, and
// duplicate gives null.
TEST_F(WebViewHandle, AnEmptyHandleAnswersItsDefaults) {
    WebView empty;
    EXPECT_EQ(empty.type(), 180);
    EXPECT_EQ(empty.url(), "");
    EXPECT_FALSE(empty.goBack());
    EXPECT_FALSE(empty.goForward());
    EXPECT_FALSE(empty.isLoading());
    std::string error = "kept";
    EXPECT_FALSE(empty.lastScriptError(error));
    EXPECT_EQ(error, "kept");
    int ran = 0;
    std::unique_ptr<zel::core::Callback> callback(widgettest::counting(ran));
    empty.callScriptFunction("f", {}, *callback);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(empty.duplicate(), nullptr);
}

// Text and tooltip setters are ignored even on a live view, and no focus callback is kept.
TEST_F(WebViewHandle, AWebViewHasNoTextTooltipOrFocusCallbacks) {
    WebView view(Rect(0, 0, 100, 50));
    view.setText("text");
    view.setTooltip("tip");
    EXPECT_EQ(view.text(), "");
    EXPECT_EQ(view.tooltip(), "");
    EXPECT_EQ(view.type(), 180);
    EXPECT_EQ(view.focusCallback(), nullptr);
}

// The view is placed and messages pumped so it has a native control. The responder answers every
// script with the JSON string "ok". The callback runs only on a later pump, after the client's
// copy was destroyed.
TEST_F(WebViewHandle, AScriptCallRunsACopyOfTheClientsCallbackAfterItReturns) {
    WebView view(Rect(0, 0, 100, 50));
    window->addWidget(zel::core::Widget::impl(&view));
    host.pumpMessages();
    webview2::testing::setScriptResponder([](const std::wstring&) { return webview2::testing::ScriptAnswer{S_OK, L"\"ok\""}; });
    int ran = 0;
    {
        std::unique_ptr<zel::core::Callback> callback(widgettest::counting(ran));
        view.callScriptFunction("f", {"a"}, *callback);
    }  // the client's own callback is gone; the web view runs its copy
    // Nothing runs inside callScriptFunction itself; the result arrives through the message queue.
    EXPECT_EQ(ran, 0);
    host.pumpMessages();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(view.lastScriptResult(), "ok");
    // Taken out of the window before teardown so the fixture does not find it still placed.
    window->removeWidget(zel::core::Widget::impl(&view));
}

// The duplicate registers under its own id and stays registered after the original's id is freed.
// It keeps the frame width but starts with no URL.
TEST_F(WebViewHandle, ADuplicateHasItsOwnWidgetAndOutlivesTheOriginal) {
    auto original = std::make_unique<WebView>(Rect(5, 5, 60, 40));
    std::unique_ptr<zel::core::Widget> copy(original->duplicate());
    ASSERT_NE(copy, nullptr);
    const auto originalId = zel::core::Widget::impl(original.get())->id();
    const auto copyId = zel::core::Widget::impl(copy.get())->id();
    EXPECT_NE(originalId, copyId);
    EXPECT_NE(widgettest::registeredWidget(copyId), nullptr);
    original.reset();
    EXPECT_EQ(widgettest::registeredWidget(originalId), nullptr);
    auto* duplicate = dynamic_cast<WebView*>(copy.get());
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->frame().size.width, 60);
    EXPECT_EQ(duplicate->url(), "");
}

TEST_F(WebViewHandle, TheFactoryWrapsAPlatformWebViewInAWebViewHandle) {
    WebView view(Rect(0, 0, 10, 10));
    zel::core::Widget* handle = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // The factory makes a new handle and container for the platform widget. The test owns the
    // handle, and only after attaching the container does it compare equal to view.
    ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(&view), &handle, &container));
    std::unique_ptr<zel::core::Widget> made(handle);
    EXPECT_NE(dynamic_cast<WebView*>(made.get()), nullptr);
    zel::core::attachContainer(*made, container);
    EXPECT_TRUE(*made == view);
}

}  // namespace
