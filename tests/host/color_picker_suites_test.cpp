// "AI Paint Style Suite" ColorPicker and "AI Modal Parent Suite": the text the picker's
// field opens on and what a typed text reads as, whom the picker belongs to, what each
// answer leaves in the record, and the modal parents counted in the ledger.
#include <gtest/gtest.h>

#include <sdk/ai_modal_parent.h>
#include <sdk/ai_paint_style.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>
#include <win32/testing_modal.h>

#include <aihost/color_picker.h>
#include <aihost/alerts.h>
#include <aihost/documents.h>
#include <aihost/modal_answers.h>

#include "test_support.h"

namespace {

// Builds a three-colour AIColor from components in 0 to 1; the braces zero the rest of the record,
// so members of other kinds read as zero.
AIColor rgb(AIReal r, AIReal g, AIReal b) {
    AIColor c{};
    c.kind = kThreeColor;
    c.c.rgb = {r, g, b};
    return c;
}

// Builds a four-colour AIColor the same way, with each ink from 0 to 1.
AIColor cmyk(AIReal c, AIReal m, AIReal y, AIReal k) {
    AIColor color{};
    color.kind = kFourColor;
    color.c.f = {c, m, y, k};
    return color;
}

// Sets only the kind. The tests use it for kinds that have no text form of their own, such as
// none, pattern and gradient.
AIColor ofKind(AIColorKind kind) {
    AIColor color{};
    color.kind = kind;
    return color;
}

// Kind and the values of that kind, for comparing records.
std::vector<double> valuesOf(const AIColor& color) {
    // Puts the kind first, so colours of different kinds differ at least in their first value and
    // usually in length. Kinds not listed give the kind alone, so any two colours of such a kind
    // compare as the same.
    switch (color.kind) {
        case kGrayColor: return {double(color.kind), color.c.g.gray};
        case kThreeColor: return {double(color.kind), color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue};
        case kFourColor:
            return {double(color.kind), color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black};
        default: return {double(color.kind)};
    }
}

// The sizes are compared with ASSERT so that the loop never indexes past the shorter vector. The
// 1e-9 tolerance absorbs rounding from values read as text; for example 51 of 255 reads back as
// 0.2.
void expectSame(const AIColor& got, const AIColor& expected, const std::string& what) {
    const std::vector<double> a = valuesOf(got), b = valuesOf(expected);
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << what << " value " << i;
}

class ColorPickerSuites : public ::testing::Test {
protected:
    // Windows are destroyed first. Each test must then have used up or reset its modal events, and
    // must have taken back every modal parent it pushed, or the ledger is not clean.
    void TearDown() override {
        for (HWND window : windows) DestroyWindow(window);
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        win32::testing::resetModal();
        EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
    }

    // The result of registering the class is not checked, so a second call that finds the class
    // already registered still creates its window. Every window is kept so that TearDown can
    // destroy it.
    HWND topWindow(const wchar_t* title) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = L"ColorPickerSuitesTestWindow";
        RegisterClassW(&windowClass);
        const HWND window = CreateWindowExW(0, L"ColorPickerSuitesTestWindow", title, WS_POPUP | WS_VISIBLE, 0, 0,
                                            100, 100, nullptr, nullptr, nullptr, nullptr);
        windows.push_back(window);
        return window;
    }

    // The lines the picker traced, leaving the trace empty.
    std::vector<std::string> pickerLines() {
        // The rfind at position 0 tests for a "picker" prefix. Emptying the trace afterwards makes
        // the next call see only lines written since this one.
        std::vector<std::string> found;
        for (const std::string& line : hosttest::lines(trace))
            if (line.rfind("picker", 0) == 0) found.push_back(line);
        trace.str({});
        return found;
    }

    // Declared before app because app is given its address, and members are built in order of
    // declaration.
    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    const AIPaintStyleSuite& paint =
        hosttest::suiteTable<AIPaintStyleSuite>(kAIPaintStyleSuite, kAIPaintStyleSuiteVersion);
    const AIModalParentSuite& parents =
        hosttest::suiteTable<AIModalParentSuite>(kAIModalParentSuite, kAIModalParentSuiteVersion);
    std::vector<HWND> windows;
};

TEST_F(ColorPickerSuites, TheFieldOpensOnTheColourInItsOwnForm) {
    aihost::DocumentSpec spec;
    // Both colours have the same values but are of different kinds, so the same tint gives
    // different texts.
    spec.customColors = {{"Spot Blue", aihost::CustomColorKind::FourColor, {1, 0.5, 0, 0}},
                         {"Spot Orange", aihost::CustomColorKind::ThreeColor, {1, 0.5, 0, 0}}};
    const AIDocumentHandle document = app.newDocument(spec);
    const aihost::CustomColorStore& store = aihost::Documents::of(app).customColors();
    // Builds a custom colour that refers to the store's handle for a name. A tint of 0.5 moves
    // each value halfway toward white: Spot Blue's CMYK 1 and 0.5 become 50% and 25%, and Spot
    // Orange's RGB 0.5 becomes 0.75, which is 191 of 255.
    const auto custom = [&](const char* name, AIReal tint) {
        AIColor color{};
        color.kind = kCustomColor;
        color.c.c = {store.named(document, name), tint};
        return color;
    };
    const struct {
        AIColor color;
        const char* text;
    } rows[] = {
        {hosttest::gray(0.5), "Gray(50%)"},
        {rgb(1, 0.5, 0), "RGB(255,128,0)"},
        {cmyk(0, 1, 0.25, 0.004), "CMYK(0%,100%,25%,0%)"},
        // A custom colour in its own model, moved toward white by its tint.
        {custom("Spot Blue", 0.5), "CMYK(50%,25%,0%,0%)"},
        {custom("Spot Orange", 0.5), "RGB(255,191,128)"},
        {ofKind(kNoneColor), "RGB(0,0,0)"},
        {ofKind(kPatternColor), "RGB(0,0,0)"},
        {ofKind(kGradientColor), "RGB(0,0,0)"},
    };
    // Worked numbers: RGB 0.5 is 127.5 of 255 and shows as 128; CMYK black 0.004 is 0.4% and shows
    // as 0%. Kinds with no form of their own show as black RGB.
    for (const auto& row : rows) EXPECT_EQ(aihost::pickerText(app, row.color), row.text);
}

// Values above their range are held to its top: 300 and a number too large for any integer read as
// 1, and 250% reads as 100%. Fractions are accepted, so 127.5 of 255 reads as 0.5. A text is
// refused when it has trailing characters, a lower-case form name, an empty or negative value, a
// gray without its percent sign, an unknown form, or when it is empty.
TEST_F(ColorPickerSuites, ATypedTextReadsAsAColourOfItsFormHeldToItsRange) {
    const struct {
        const char* text;
        std::optional<AIColor> color;
    } rows[] = {
        {"Gray(25%)", hosttest::gray(0.25)},
        {"RGB(255,0,127.5)", rgb(1, 0, 0.5)},
        {"RGB(300,0,0)", rgb(1, 0, 0)},
        {"RGB(99999999999999999999999,0,0)", rgb(1, 0, 0)},
        {"CMYK(0%,50.5%,100%,250%)", cmyk(0, 0.505, 1, 1)},
        {"RGB(1,2,3)x", std::nullopt},
        {"rgb(1,2,3)", std::nullopt},
        {"RGB(,1,2)", std::nullopt},
        {"RGB(-1,2,3)", std::nullopt},
        {"Gray(25)", std::nullopt},
        {"Lab(50,0,0)", std::nullopt},
        {"", std::nullopt},
    };
    // The ASSERT on has_value keeps *row.color from being read when no colour is expected.
    for (const auto& row : rows) {
        const std::optional<AIColor> read = aihost::readPickerText(row.text);
        ASSERT_EQ(read.has_value(), row.color.has_value()) << row.text;
        if (read) expectSame(*read, *row.color, row.text);
    }
}

// "\r" in typed text acts as Enter and "\x1b" as Escape. Cancelling either way returns 0 and
// leaves the record at the gray 0.5 it opened on. The typed 51 reads as 51/255 = 0.2.
TEST_F(ColorPickerSuites, EachAnswerOfTheUserLeavesTheRecordAsItShould) {
    const struct {
        const char* what;
        std::function<void(win32::testing::ModalScope&)> answer;
        AIBoolean result;
        AIColor record;
        const char* last;
    } rows[] = {
        {"typed and Enter", [](auto& loop) { loop.type("RGB(0,51,255)\r"); }, 1, rgb(0, 0.2, 1),
         "picker -> ok \"RGB(0,51,255)\""},
        {"typed and OK", [](auto& loop) { loop.type("Gray(10%)"); loop.clickButton("OK"); }, 1,
         hosttest::gray(0.1), "picker -> ok \"Gray(10%)\""},
        {"Escape", [](auto& loop) { loop.type("Gray(10%)\x1b"); }, 0, hosttest::gray(0.5), "picker -> cancel"},
        {"Cancel", [](auto& loop) { loop.clickButton("Cancel"); }, 0, hosttest::gray(0.5), "picker -> cancel"},
        {"Enter on the colour as it opened", [](auto& loop) { loop.key(VK_RETURN); }, 1, hosttest::gray(0.5),
         "picker -> ok \"Gray(50%)\""},
    };
    for (const auto& row : rows) {
        // The record is reset on each row so that one row's answer cannot carry into the next.
        AIColor color = hosttest::gray(0.5);
        win32::testing::onModal(row.answer);
        EXPECT_EQ(paint.ColorPicker(&color), row.result) << row.what;
        expectSame(color, row.record, row.what);
        const std::vector<std::string> lines = pickerLines();
        // Each run traces exactly two lines: the opening, with the text and the owner, then the
        // answer. With no modal parent pushed, the owner is "app".
        ASSERT_EQ(lines.size(), 2u) << row.what;
        EXPECT_EQ(lines[0], "picker open \"Gray(50%)\" owner app") << row.what;
        EXPECT_EQ(lines[1], row.last) << row.what;
    }
    // PickerRuns keeps one entry for each run across all the rows. An accepted run keeps its text,
    // and a cancelled run, such as the Escape row at index 2, keeps nullopt.
    ASSERT_EQ(aihost::PickerRuns::of(app).answers.size(), std::size(rows));
    EXPECT_EQ(aihost::PickerRuns::of(app).answers[0], std::optional<std::string>("RGB(0,51,255)"));
    EXPECT_EQ(aihost::PickerRuns::of(app).answers[2], std::nullopt);
}

TEST_F(ColorPickerSuites, TheToolsDialogAnswersTypeAndAcceptTheColourAndTakeItForNoAlert) {
    AIColor color = rgb(1, 0, 0);
    {
        // The answers are consumed in order, typing and then OK. The block ends the answerer
        // before the colour and the alerts are checked.
        aihost::ModalAnswerer answerer(
            app, {aihost::parseDialogAnswer("type:Gray(20%)"), aihost::parseDialogAnswer("ok")}, "");
        EXPECT_EQ(paint.ColorPicker(&color), 1);
    }
    expectSame(color, hosttest::gray(0.2), "answered");
    EXPECT_TRUE(aihost::ShownAlerts::of(app).alerts.empty());
    EXPECT_EQ(aihost::PickerRuns::of(app).answers, (std::vector<std::optional<std::string>>{"Gray(20%)"}));
}

TEST_F(ColorPickerSuites, ThePickerOpensFocusedOnItsWholeFieldAndAnUnansweredOneIsCancelled) {
    std::wstring className, fieldText;
    DWORD selection = 0;
    // The handler records what the picker opened with and gives no answer, so the picker ends as
    // unanswered.
    win32::testing::onModal([&](win32::testing::ModalScope& loop) {
        wchar_t name[64] = {};
        GetClassNameW(loop.window(), name, 64);
        className = name;
        wchar_t text[64] = {};
        GetWindowTextW(GetFocus(), text, 64);
        fieldText = text;
        selection = static_cast<DWORD>(SendMessageW(GetFocus(), EM_GETSEL, 0, 0));
    });
    AIColor color = rgb(1, 0, 0);
    // An unanswered picker returns 0 and leaves the record as it was.
    EXPECT_EQ(paint.ColorPicker(&color), 0);
    EXPECT_EQ(className, L"aihost color picker");
    EXPECT_EQ(fieldText, L"RGB(255,0,0)");
    // EM_GETSEL puts the start of the selection in the low word and its end in the high word. 0 to
    // 12 covers all twelve characters of "RGB(255,0,0)", so the whole field is selected.
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 12);
    expectSame(color, rgb(1, 0, 0), "unanswered");
    EXPECT_EQ(win32::testing::modalEvents(), std::vector<std::string>{"unanswered \"Color Picker\""});
    // The reset clears the unanswered event so that TearDown's empty check passes. The pickerLines
    // call discards this run's trace, so the null check that follows sees only new lines.
    win32::testing::resetModal();
    pickerLines();

    EXPECT_EQ(paint.ColorPicker(nullptr), 0);
    EXPECT_TRUE(pickerLines().empty()) << "a null record opens no picker";
}

TEST_F(ColorPickerSuites, ThePickerBelongsToTheModalParentPushedLast) {
    const HWND outer = topWindow(L"Outer");
    const HWND inner = topWindow(L"Inner");
    EXPECT_EQ(parents.SetModalParent(&outer), kNoErr);
    EXPECT_EQ(parents.SetModalParent(&inner), kNoErr);
    // Each push is counted in the ledger until it is taken back.
    EXPECT_EQ(app.ledger().count(aihost::ledger_kind::kModalParent), 2);
    std::vector<HWND> owners;
    // A handler is registered before each picker. It records the owner, checks that the owner is
    // disabled while the picker is up, and escapes.
    const auto answer = [&owners] {
        win32::testing::onModal([&owners](win32::testing::ModalScope& loop) {
            owners.push_back(GetParent(loop.window()));
            EXPECT_FALSE(IsWindowEnabled(owners.back())) << "the owner waits for the picker";
            loop.key(VK_ESCAPE);
        });
    };
    AIColor color = hosttest::gray(1);
    answer();
    paint.ColorPicker(&color);
    // Taking back a parent removes the one pushed last, so the second picker belongs to Outer.
    EXPECT_EQ(parents.ClearModalParent(), kNoErr);
    answer();
    paint.ColorPicker(&color);
    EXPECT_EQ(parents.ClearModalParent(), kNoErr);
    EXPECT_EQ(owners, (std::vector<HWND>{inner, outer}));
    // After both pickers close, neither owner is left disabled.
    EXPECT_TRUE(IsWindowEnabled(inner) && IsWindowEnabled(outer));
    const std::vector<std::string> lines = pickerLines();
    // The lines alternate opening and cancel, so the openings are at indexes 0 and 2.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "picker open \"Gray(100%)\" owner \"Inner\"");
    EXPECT_EQ(lines[2], "picker open \"Gray(100%)\" owner \"Outer\"");
}

TEST_F(ColorPickerSuites, AModalParentThatIsNoWindowOrNoneToTakeBackIsRefused) {
    const HWND gone = topWindow(L"Gone");
    DestroyWindow(gone);
    // The window is already destroyed, so it is dropped from the list that TearDown destroys.
    windows.clear();
    const HWND nothing = nullptr;
    // Refused: a null pointer, a handle to a destroyed window, a pointer to a null handle, and
    // taking back a parent when none has been pushed. None of these leaves anything on the stack.
    EXPECT_EQ(parents.SetModalParent(nullptr), aihost::kBadParameterErr);
    EXPECT_EQ(parents.SetModalParent(&gone), aihost::kBadParameterErr);
    EXPECT_EQ(parents.SetModalParent(&nothing), aihost::kBadParameterErr);
    EXPECT_EQ(parents.ClearModalParent(), aihost::kBadParameterErr);
    EXPECT_TRUE(aihost::ModalParents::of(app).stack.empty());

    // A parent never taken back stays in the ledger.
    const HWND kept = topWindow(L"Kept");
    parents.SetModalParent(&kept);
    EXPECT_FALSE(app.ledger().clean());
    EXPECT_NE(app.ledger().report().find("modal parent parent#1"), std::string::npos) << app.ledger().report();
    // Taking the parent back here lets TearDown's ledger check pass.
    parents.ClearModalParent();
}

}  // namespace
