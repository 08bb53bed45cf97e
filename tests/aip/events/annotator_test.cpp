// Annotators through the host: a registered annotator draws with the host's drawer set to
// the defaults, annotation messages carry the annotator and the view, invalidations and
// view moves redraw every view of the current document (recorded per view), font
// styles fall back to "Tahoma", and refused suites or failing functions cost nothing
// but the drawing.
#include <aihost/annotators.h>
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <sdk/ai_annotator.h>
#include <sdk/ai_file_format.h>

#include <string>
#include <vector>

#include "aip/action_callback.h"
#include "aip/PluginGlobals.h"
#include "aip/events/Annotator.h"
#include "aip/ui/Color.h"
#include "core/detail/PluginGlobals.h"
#include "core/document/DocumentView.h"
#include "core/events/detail/__IntAnnotatorData.h"
#include "core/events/Annotator.h"
#include "core/events/Message.h"
#include "core/files/FileFormat.h"
#include "support/fixtures/running_plugin.h"

using zel::core::AnnotatorMessage;
using zel::core::MessageType;

namespace {

// Fixture over a running plugin host. Its helpers open a document, reach the host's annotator
// record, read the current message as an annotator message and build raw annotation records.
class AnnotatorTest : public RunningPlugin {
protected:
    // Injected faults are cleared before shutdown so they cannot fail shutdown itself. Shutdown
    // runs only if a plugin instance remains, since a test may already have ended it. The host
    // ledger must then report clean, and its report is printed otherwise.
    void TearDown() override {
        host.clearFaults();
        if (zel::core::Plugin::instance() != nullptr) host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // Creates a host document and returns its view handle from the host's document records. The
    // lookup result is dereferenced unchecked, so this relies on the new document being found.
    AIDocumentViewHandle openDocument() {
        const AIDocumentHandle document = host.newDocument();
        return aihost::Documents::of(host).find(document)->view;
    }

    aihost::Annotators& annotators() { return aihost::Annotators::of(host); }

    // Null when no message is current or the current one is another kind, since the dynamic_cast
    // fails.
    const AnnotatorMessage* annotatorMessage() {
        return dynamic_cast<const AnnotatorMessage*>(dispatcher().currentMessage());
    }

    // An annotation record for the annotator, asking to draw (with a drawer of the
    // test's own) or saying the annotations are invalid.
    AIAnnotatorMessage record(const zel::core::Annotator& annotator, AIDocumentViewHandle view, bool draw) {
        // Value-initialised, so fields not set below are zero, drawer included.
        AIAnnotatorMessage message{};
        message.d = header();
        message.annotator = annotator.aiAnnotatorHandle();
        message.view = view;
        message.draw = draw ? 1 : 0;
        // Points into the fixture, so the record is only usable while the fixture lives. The count
        // of 1 matches this single rect.
        message.updateRects = &area_;
        message.updateRectCount = 1;
        return message;
    }

private:
    // The invalidation test still records the full 0,0,1024,768 view for a record carrying this
    // 10x20 rect, so this rect does not bound the redraw.
    AIRealRect area_{0, 0, 10, 20};
};

// The callback checks the handle, the view (zoom 1), a non-null drawer, the first flag and one
// update rect of 1024x768, the host's default view size.
TEST_F(AnnotatorTest, ADrawReachesTheRegisteredAnnotatorWithItsHandleTheViewAndTheDefaultDrawer) {
    const AIDocumentViewHandle view = openDocument();
    int draws = 0;
    zel::core::Annotator* registered = nullptr;
    zel::core::Annotator annotator("Marks", Action([&] {
        ++draws;
        const AnnotatorMessage* message = annotatorMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->type(), zel::core::AnnotationDrawMessageType);
        ASSERT_NE(message->annotator(), nullptr);
        EXPECT_TRUE(*message->annotator() == *registered);
        ASSERT_NE(message->view(), nullptr);
        EXPECT_EQ(message->view()->viewHandle(), view);
        EXPECT_EQ(message->view()->zoom(), 1);
        EXPECT_NE(message->drawer(), nullptr);
        EXPECT_TRUE(message->firstFlag());
        ASSERT_EQ(message->updateRects().size(), 1u);
        EXPECT_EQ(message->updateRects()[0].size.width, 1024);
        EXPECT_EQ(message->updateRects()[0].size.height, 768);
    }));
    // Set after construction but before registration. The callback runs only on a draw, so by then
    // it points at the annotator itself.
    registered = &annotator;
    ASSERT_FALSE(annotator.isEmpty());
    EXPECT_TRUE(annotator.isActive());
    dispatcher().registerAnnotator(annotator);

    // A return of 0 is the host's success answer, and the callback ran exactly once.
    EXPECT_EQ(host.drawAnnotations(), 0);
    EXPECT_EQ(draws, 1);
    // The host's default fonts have no "Tahoma": the font is left alone and no empty font
    // record is released; size, black, opaque and the line width still apply.
    const std::vector<std::string> expected{"SetFontSize 12", "SetColor 0 0 0", "SetOpacity 1", "SetLineWidth 1",
                                            "SetLineWidth 1"};
    // The whole list is compared, so order matters, including the repeated line width. Any extra
    // default drawer call would fail this.
    EXPECT_EQ(annotators().drawerCalls(), expected);

    // Deactivation keeps the registration but skips the callback, so the count stays at 1.
    annotator.deactivate();
    host.drawAnnotations();
    EXPECT_EQ(draws, 1);
}

TEST_F(AnnotatorTest, FontStylesUseTheirFontOrTahomaAndTheirSize) {
    // The first font entry is the plain "Tahoma" that the styles fall back to.
    host.settings().fonts = {{"Tahoma"}, {"Tahoma Bold"}, {"Verdana Bold Italic"}};
    openDocument();
    // Styles 9 and -1 are out of range and are expected to behave like style 0: Tahoma at 12.
    const int styles[] = {9, -1, 0, 2, 3, 4, 5, 8};
    std::vector<std::vector<std::string>> calls;
    zel::core::Annotator annotator("Styles", Action([&] {
        for (int style : styles) {
            // Slicing from the earlier size isolates the calls made by one setAnnotatorDrawerFont.
            // Each slice must be exactly a font-by-key call followed by a size call.
            const std::size_t before = annotators().drawerCalls().size();
            zel::aip::setAnnotatorDrawerFont(style);
            calls.emplace_back(annotators().drawerCalls().begin() + before, annotators().drawerCalls().end());
        }
    }));
    dispatcher().registerAnnotator(annotator);
    host.drawAnnotations();
    ASSERT_EQ(calls.size(), std::size(styles));
    // The first style's font call serves as the Tahoma reference. This depends on the out-of-range
    // style 9 falling back to Tahoma.
    const std::string tahoma = calls[0][0];
    const struct {
        bool tahoma;
        const char* size;
    } expected[] = {{true, "SetFontSize 12"},   {true, "SetFontSize 12"},  {true, "SetFontSize 12"},
                    {false, "SetFontSize 12"},  {true, "SetFontSize 11.5"}, {false, "SetFontSize 11.5"},
                    {true, "SetFontSize 10.5"}, {false, "SetFontSize 9.5"}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(styles[i]);
        ASSERT_EQ(calls[i].size(), 2u);
        // rfind with position 0 is a starts-with test.
        EXPECT_EQ(calls[i][0].rfind("SetFontByFontKey ", 0), 0u);
        // For example, style 2 keeps size 12 but uses a font other than Tahoma, while style 3 is
        // Tahoma at 11.5.
        EXPECT_EQ(calls[i][0] == tahoma, expected[i].tahoma);
        EXPECT_EQ(calls[i][1], expected[i].size);
    }
}

// Outside a draw there is no current drawer, so neither call reaches the host, even with a view
// open.
TEST_F(AnnotatorTest, FontAndColourOutsideADrawDoNothing) {
    openDocument();
    zel::aip::setAnnotatorDrawerFont(2);
    zel::aip::setAnnotatorDrawerColor(zel::aip::Color(1, 0, 0, 0.5));
    EXPECT_TRUE(annotators().drawerCalls().empty());
}

// Channels scale to 16 bits: 1 gives 65535, 0.5 gives 32768 (32767.5 rounded up) and 0 gives 0.
// Alpha 0.25 goes separately as opacity.
TEST_F(AnnotatorTest, TheColourGoesAsSixteenBitChannelsAndItsAlphaAsOpacity) {
    openDocument();
    zel::core::Annotator annotator("Colour", Action([] { zel::aip::setAnnotatorDrawerColor(zel::aip::Color(1, 0.5, 0, 0.25)); }));
    dispatcher().registerAnnotator(annotator);
    host.drawAnnotations();
    const auto& calls = annotators().drawerCalls();
    ASSERT_GE(calls.size(), 2u);
    // The callback's two calls are third- and second-last, because one more drawer call follows
    // the callback.
    EXPECT_EQ(calls[calls.size() - 3], "SetColor 65535 32768 0");
    EXPECT_EQ(calls[calls.size() - 2], "SetOpacity 0.25");
}

TEST_F(AnnotatorTest, AnInvalidationRedrawsTheCurrentDocumentsViewsOnlyAndDrawsNothing) {
    const AIDocumentViewHandle first = openDocument();
    const AIDocumentViewHandle second = openDocument();
    int draws = 0;
    zel::core::Annotator annotator("Marks", Action([&] { ++draws; }));
    dispatcher().registerAnnotator(annotator);
    // Opening documents and registering may already have recorded invalidations, so only new ones
    // count.
    const std::size_t before = annotators().invalidations(second).size();

    AIAnnotatorMessage message = record(annotator, second, false);
    // An invalidation answers 0 and draws nothing. The redraw goes to the current document, which
    // is the second one opened.
    EXPECT_EQ(dispatcher().dispatch(zel::core::AnnotationInvalidateMessageType, &message), 0);
    EXPECT_EQ(draws, 0);
    const std::vector<AIRect> rects = annotators().invalidations(second);
    ASSERT_GT(rects.size(), before);
    EXPECT_EQ(rects.back().left, 0);
    EXPECT_EQ(rects.back().top, 0);
    EXPECT_EQ(rects.back().right, 1024);
    EXPECT_EQ(rects.back().bottom, 768);
    // The first document is not current, so its view gets no invalidation.
    EXPECT_TRUE(annotators().invalidations(first).empty());
}

TEST_F(AnnotatorTest, AViewThatMovedRedrawsOnTheNextMessage) {
    const AIDocumentViewHandle view = openDocument();
    // The view state of the current document is held by reference, so moves below change the
    // centre directly.
    auto& state = aihost::Documents::of(host).find(aihost::Documents::of(host).current())->viewState;
    // Any dispatched message checks the view, whether or not something handles it.
    dispatcher().dispatchCustom("Test", "First", nullptr);
    const std::size_t seen = annotators().invalidations(view).size();
    EXPECT_GT(seen, 0u);  // the first message with a view always redraws
    const struct {
        double dx;
        bool redraws;
    } moves[] = {{0.05, false}, {0.2, true}, {0, false}};
    // Updated each step, so each move is judged by whether that one message added an invalidation.
    std::size_t count = seen;
    for (const auto& m : moves) {
        SCOPED_TRACE(m.dx);
        state.center.h += m.dx;
        dispatcher().dispatchCustom("Test", "Again", nullptr);
        const std::size_t now = annotators().invalidations(view).size();
        EXPECT_EQ(now > count, m.redraws);
        count = now;
    }
}

TEST_F(AnnotatorTest, MessagesWithoutDocumentOrForAnUnknownAnnotatorReachNoOne) {
    int draws = 0;
    zel::core::Annotator annotator("Marks", Action([&] { ++draws; }));
    dispatcher().registerAnnotator(annotator);
    // A null view is used while no document is open yet.
    AIAnnotatorMessage message = record(annotator, nullptr, true);
    // With a non-null drawer, only the missing view and document set this case apart.
    message.drawer = reinterpret_cast<AIAnnotatorDrawer*>(&message);
    // A message with no document still answers 0, yet the callback is not called.
    EXPECT_EQ(dispatcher().dispatch(zel::core::AnnotationDrawMessageType, &message), 0);  // no document
    const AIDocumentViewHandle view = openDocument();
    zel::core::Annotator stranger("Stranger", Action([&] { ++draws; }));  // never registered
    AIAnnotatorMessage other = record(stranger, view, true);
    // The stranger's handle is unknown to the dispatcher, so the message is not handled.
    EXPECT_EQ(dispatcher().dispatch(zel::core::AnnotationDrawMessageType, &other), zel::core::__IntDispatcherData::kNotHandled);
    EXPECT_EQ(draws, 0);
}

TEST_F(AnnotatorTest, ADestroyedAnnotatorIsEmptyForEveryHandleAndDrawsNoMore) {
    openDocument();
    int draws = 0;
    zel::core::Annotator annotator("Once", Action([&] { ++draws; }));
    // The copy shares the annotator's data: options set through the original are read through it.
    const zel::core::Annotator copy(annotator);
    dispatcher().registerAnnotator(annotator);
    annotator.setOptions(0xFF);
    // Options keep only the low three bits: 0xFF becomes 7.
    EXPECT_EQ(copy.options(), 7u);
    annotator.destroy();
    // destroy empties the shared data, so the copy is empty and its name is "".
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.name(), "");
    host.drawAnnotations();
    EXPECT_EQ(draws, 0);
}

TEST_F(AnnotatorTest, TheLastReleaseOfADestroyedAnnotatorWithdrawsItsRegistryEntry) {
    const auto& registry = zel::aip::coreGlobals()->annotators;
    // The registry may already hold entries from the fixture, so only the change is checked.
    const std::uint64_t before = registry.size();
    {
        zel::core::Annotator annotator("Gone", Action([] {}));
        const zel::core::Annotator copy(annotator);
        const AIAnnotatorHandle handle = annotator.aiAnnotatorHandle();
        annotator.destroy();
        zel::core::__IntAnnotatorData* kept = nullptr;
        // After destroy, the record can still be found by its handle while handles to it remain.
        EXPECT_TRUE(registry.find(handle, kept)) << "destroy keeps the record registered";
        EXPECT_EQ(registry.size(), before + 1);
    }
    // Otherwise the entry would outlive its record, for the next lookup to read freed memory.
    EXPECT_EQ(registry.size(), before);
}

TEST_F(AnnotatorTest, RefusedSuitesAndFailingDrawerCallsCostOnlyTheDrawing) {
    openDocument();
    int draws = 0;
    // SetFontSize and SetColor fail with bad-parameter, so the default drawer setup partly fails.
    host.failFunction(kAIAnnotatorDrawerSuite, "SetFontSize", aihost::kBadParameterErr, -1);
    host.failFunction(kAIAnnotatorDrawerSuite, "SetColor", aihost::kBadParameterErr, -1);
    zel::core::Annotator drawing("Drawing", Action([&] { ++draws; }));
    dispatcher().registerAnnotator(drawing);
    // The draw still succeeds and the callback still runs despite the failing drawer calls.
    EXPECT_EQ(host.drawAnnotations(), 0);
    EXPECT_EQ(draws, 1);

    host.failFunction(kAIAnnotatorSuite, "InvalAnnotationRect", aihost::kBadParameterErr, -1);
    zel::aip::refreshAnnotators();  // nothing recorded, nothing crashes
    // With AddAnnotator failing, the next annotator is constructed empty.
    host.failFunction(kAIAnnotatorSuite, "AddAnnotator", aihost::kBadParameterErr, 1);
    zel::core::Annotator refused("Refused", Action([&] { ++draws; }));
    EXPECT_TRUE(refused.isEmpty());
    // Registering an empty annotator adds nothing to draw.
    dispatcher().registerAnnotator(refused);
    host.drawAnnotations();
    EXPECT_EQ(draws, 2);  // only the first annotator drew again
}

TEST_F(AnnotatorTest, AFileFormatMessageCarriesTheFileFormat) {
    // Any non-null value works, as the handle is only compared.
    const auto handle = reinterpret_cast<AIFileFormatHandle>(std::uintptr_t{0xA15E0F0000000001});
    AIFileFormatMessage message{};
    message.d = header();
    message.fileFormat = handle;
    dispatcher().dispatch(zel::core::FileFormatGoMessageType, &message);
    const auto* current = dynamic_cast<const zel::core::FileFormatMessage*>(dispatcher().currentMessage());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->type(), zel::core::FileFormatGoMessageType);
    ASSERT_NE(current->fileFormat(), nullptr);
    EXPECT_EQ(current->fileFormat()->formatHandle(), handle);

    // Reusing the record with a null format gives a message of type 0 with no file format.
    message.fileFormat = nullptr;
    dispatcher().dispatch(zel::core::FileFormatGoMessageType, &message);
    current = dynamic_cast<const zel::core::FileFormatMessage*>(dispatcher().currentMessage());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->type(), 0);
    EXPECT_EQ(current->fileFormat(), nullptr);
}

// Two formats from the same handle are equal and from different handles unequal. Two empty formats
// are equal, and empty against non-empty is unequal both ways. != is always the negation.
TEST(FileFormatTest, EqualityFollowsTheHostHandleThenTheName) {
    using zel::core::FileFormat;
    const auto a = reinterpret_cast<zel::core::FileFormatHandle>(std::uintptr_t{1});
    const auto b = reinterpret_cast<zel::core::FileFormatHandle>(std::uintptr_t{2});
    const struct {
        FileFormat left, right;
        bool equal;
    } cases[] = {
        {FileFormat::FileFormatFromImpl(a), FileFormat::FileFormatFromImpl(a), true},
        {FileFormat::FileFormatFromImpl(a), FileFormat::FileFormatFromImpl(b), false},
        {FileFormat(), FileFormat(), true},
        {FileFormat::FileFormatFromImpl(a), FileFormat(), false},
        {FileFormat(), FileFormat::FileFormatFromImpl(a), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal);
        EXPECT_EQ(c.left != c.right, !c.equal);
    }
    FileFormat copy;
    // Assignment takes the handle, so the result is non-empty.
    copy = FileFormat::FileFormatFromImpl(a);
    EXPECT_EQ(copy.formatHandle(), a);
    EXPECT_FALSE(copy.isEmpty());
    EXPECT_TRUE(FileFormat().isEmpty());
}

}  // namespace
