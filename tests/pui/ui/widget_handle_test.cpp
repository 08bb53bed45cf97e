// The widget handle: sharing, cloning, assignment and the last release; the type codes;
// the focus and blur callbacks; the factory that wraps a platform widget in a handle.
#include <gtest/gtest.h>

#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"

namespace {

using widgettest::Probe;
using widgettest::ProbeHandle;
using widgettest::registeredWidget;
using zel::core::Rect;

class WidgetHandles : public widgettest::Widgets {
protected:
    // Places the handle's widget in the fixture's window, so it has a control.
    HWND place(const ProbeHandle& handle) {
        window->addWidget(handle.probe());
        return handle.platformWidget()->GetSafeHwnd();
    }
};

TEST_F(WidgetHandles, CopiesAndClonesShareTheWidgetUntilTheLastOneGoes) {
    auto first = std::make_unique<ProbeHandle>(Rect(10, 10, 80, 20));
    ProbeHandle second(Rect(10, 40, 80, 20));
    EXPECT_EQ(first->probe()->id(), 2);
    EXPECT_EQ(second.probe()->id(), 4);
    EXPECT_EQ(registeredWidget(2), first->container());
    const HWND control = place(*first);

    auto copy = std::make_unique<ProbeHandle>(*first);
    std::unique_ptr<zel::core::Widget> clone(first->clone());
    EXPECT_EQ(first->uses(), 3);
    EXPECT_TRUE(*clone == *first);
    first.reset();
    copy.reset();
    EXPECT_NE(registeredWidget(2), nullptr);
    EXPECT_TRUE(IsWindow(control));

    clone.reset();  // the last handle
    EXPECT_EQ(registeredWidget(2), nullptr);
    EXPECT_FALSE(IsWindow(control));
    ProbeHandle reused(Rect(0, 0, 10, 10));
    EXPECT_EQ(reused.probe()->id(), 2);  // a freed id is taken again
    EXPECT_EQ(registeredWidget(2), reused.container());
}

TEST_F(WidgetHandles, EqualityGoesLevelByLevel) {
    const ProbeHandle empty;
    const ProbeHandle otherEmpty;
    const ProbeHandle live(Rect(0, 0, 10, 10));
    const ProbeHandle sameLive(live);
    const ProbeHandle otherLive(Rect(0, 0, 10, 10));
    struct Case {
        const char* name;
        const ProbeHandle& a;
        const ProbeHandle& b;
        bool equal;
    };
    const Case cases[] = {
        {"two empty handles", empty, otherEmpty, true},
        {"empty and live", empty, live, false},
        {"live and empty", live, empty, false},
        {"two handles of one widget", live, sameLive, true},
        {"two widgets", live, otherLive, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
    }
}

TEST_F(WidgetHandles, AssignmentReleasesTheOldWidgetAndSharesTheNew) {
    ProbeHandle a(Rect(0, 0, 10, 10));
    ProbeHandle alsoA(a);
    a = a;
    EXPECT_EQ(a.uses(), 2);
    a = alsoA;  // same widget: the count stays
    EXPECT_EQ(a.uses(), 2);

    ProbeHandle b(Rect(0, 0, 10, 10));
    const std::uint32_t bId = std::uint32_t(b.probe()->id());
    b = a;  // b's widget had no other handle
    EXPECT_EQ(registeredWidget(bId), nullptr);
    EXPECT_TRUE(b == a);
    EXPECT_EQ(a.uses(), 3);

    ProbeHandle empty;
    empty = a;  // an empty handle shares too
    EXPECT_EQ(a.uses(), 4);
}

TEST_F(WidgetHandles, EmptyHandlesAnswerEmptyValuesAndIgnoreSetters) {
    ProbeHandle empty;
    empty.setText("x");
    empty.setFrame(Rect(1, 2, 3, 4));
    empty.setEnabled(true);
    empty.setVisible(true);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.type(), 0);
    EXPECT_EQ(empty.text(), "");
    EXPECT_EQ(empty.frame(), Rect(0, 0, 0, 0));
    EXPECT_FALSE(empty.enabled());
    EXPECT_FALSE(empty.visible());
    EXPECT_EQ(empty.platformWidget(), nullptr);
    EXPECT_EQ(empty.window(), nullptr);
    EXPECT_EQ(empty.duplicate(), nullptr);

    ProbeHandle live(Rect(10, 20, 30, 40));
    live.setText("OK");
    live.offsetBy(5, 5);
    EXPECT_EQ(live.text(), "OK");
    EXPECT_EQ(live.frame(), Rect(15, 25, 30, 40));
    EXPECT_TRUE(live.enabled());
}

TEST_F(WidgetHandles, PublicTypeCodesFollowThePlatformCodes) {
    const std::pair<std::int32_t, std::int32_t> codes[] = {
        {10, 10},  {20, 20},  {30, 30},   {40, 40},   {50, 50},   {60, 60},   {70, 70},  {75, 85},
        {80, 90},  {90, 100}, {100, 110}, {110, 120}, {120, 130}, {130, 140}, {140, 150}, {150, 160},
        {160, 170}, {180, 180}, {170, 0}, {0, 0},     {15, 0},    {190, 0},
    };
    for (const auto& [platform, expected] : codes) {
        EXPECT_EQ(zel::core::publicWidgetType(platform), expected) << platform;
        EXPECT_EQ(ProbeHandle(Rect(0, 0, 1, 1), platform).type(), expected) << platform;
    }
}

TEST_F(WidgetHandles, WidgetsWithoutKeyboardFocusKeepNoFocusOrBlurCallback) {
    int calls = 0;
    const widgettest::Calls callback([&calls] { ++calls; });
    for (std::int32_t platform : {zel::pui::kBoxType, zel::pui::kLabelType, zel::pui::kWebViewType}) {
        ProbeHandle handle(Rect(0, 0, 10, 10), platform);
        handle.setFocusCallback(callback);
        handle.setBlurCallback(callback);
        EXPECT_EQ(handle.focusCallback(), nullptr) << platform;
        EXPECT_EQ(handle.blurCallback(), nullptr) << platform;
        EXPECT_EQ(handle.probe()->focusCallback(), nullptr) << platform;
    }
    ProbeHandle button(Rect(0, 0, 10, 10));
    button.setFocusCallback(callback);
    button.setBlurCallback(callback);
    ASSERT_NE(button.focusCallback(), nullptr);
    EXPECT_NE(button.focusCallback(), &callback);  // the widget keeps a copy
    button.focusCallback()->execute();
    button.blurCallback()->execute();
    EXPECT_EQ(calls, 2);
}

TEST_F(WidgetHandles, DuplicateMakesASecondRegisteredWidgetOutsideAnyWindow) {
    ProbeHandle source(Rect(10, 10, 80, 20), zel::pui::kButtonType, "Apply");
    place(source);
    std::unique_ptr<zel::core::Widget> copy(source.duplicate());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(*copy == source);
    EXPECT_EQ(copy->text(), "Apply");
    EXPECT_EQ(copy->frame(), source.frame());
    EXPECT_EQ(copy->platformWidget(), nullptr);  // no control: in no window
    const auto id = std::uint32_t(zel::core::Widget::impl(copy.get())->id());
    EXPECT_NE(registeredWidget(id), nullptr);
}

TEST_F(WidgetHandles, TheFactoryFindsTheRegisteredContainerOrWrapsWithoutOwning) {
    zel::core::PluginGlobals& globals = *zel::aip::coreGlobals();
    ProbeHandle registered(Rect(0, 0, 10, 10));
    EXPECT_EQ(zel::core::widgetContainerFor(globals, *registered.probe()), registered.container());

    // A widget the framework made without a handle: the handle made for it shares it
    // but never deletes it.
    Probe bare(zel::aip::Rect(0, 0, 10, 10));
    zel::core::__IntWidgetContainer* wrapped = zel::core::widgetContainerFor(globals, bare);
    EXPECT_EQ(wrapped->useCount, 0);
    EXPECT_FALSE(wrapped->data->owned);
    EXPECT_EQ(registeredWidget(std::uint32_t(bare.id())), nullptr);
    {
        ProbeHandle handle;
        zel::core::attachContainer(handle, wrapped);
        EXPECT_EQ(handle.probe(), &bare);
        EXPECT_EQ(handle.uses(), 1);
    }  // the last release frees the container and the record, not the widget
    EXPECT_EQ(bare.text(), "");
}

TEST_F(WidgetHandles, TheFactoryRefusesWhatNoHandleClassWraps) {
    zel::core::Widget* handle = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    EXPECT_FALSE(zel::core::widgetImplByType(nullptr, &handle, &container));
    // Codes of classes that wrap platform widgets this framework does not have yet, and
    // codes of no class at all.
    const std::int32_t refused[] = {170, 190};
    for (std::int32_t platform : refused) {
        Probe probe(zel::aip::Rect(0, 0, 1, 1), "", platform);
        EXPECT_FALSE(zel::core::widgetImplByType(&probe, &handle, &container)) << platform;
    }
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(container, nullptr);
}

// Without the plug-in's globals a creating constructor makes an empty handle.
class WidgetHandlesBeforeStartup : public DirectPlugin {};

TEST_F(WidgetHandlesBeforeStartup, CreatingConstructorsMakeEmptyHandlesAndTheFactoryFails) {
    ProbeHandle handle(Rect(0, 0, 10, 10));
    EXPECT_TRUE(handle.isEmpty());
    Probe probe(zel::aip::Rect(0, 0, 1, 1));
    zel::core::Widget* made = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    EXPECT_FALSE(zel::core::widgetImplByType(&probe, &made, &container));
    EXPECT_EQ(made, nullptr);
}

}  // namespace

#if defined(ZEL_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>

namespace {

// Once the UI layer has gone, handles keep their records for good: the leak is meant.
class WidgetHandlesAfterShutdown : public DirectPlugin {};

TEST_F(WidgetHandlesAfterShutdown, ReleasesTouchNothing) {
    ASSERT_EQ(make().startup(), 0u);
    std::unique_ptr<ProbeHandle> first;
    std::unique_ptr<ProbeHandle> second;
    {
        __lsan::ScopedDisabler kept;
        first = std::make_unique<ProbeHandle>(Rect(0, 0, 10, 10));
        second = std::make_unique<ProbeHandle>(*first);
    }
    zel::core::__IntWidgetContainer* container = first->container();
    plugin->shutdown();
    plugin.reset();  // the UI layer's globals go with the plug-in object
    ASSERT_EQ(zel::aip::coreGlobals(), nullptr);

    ProbeHandle empty;
    *first = empty;  // no assignment either
    EXPECT_EQ(first->container(), container);
    first.reset();
    second.reset();
    EXPECT_EQ(container->useCount, 2);  // still readable: nothing was freed
}

}  // namespace
#endif
