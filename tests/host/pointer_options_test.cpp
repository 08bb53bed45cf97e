// The aihost tool's options at points of controls and into the focus window: what a
// malformed one is told, and how the good ones are read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <aihost/options.h>
#include <aihost/pointer_input.h>

using aihost::parseCommandLine;

namespace {

// Puts "--plugin a.aip" in front of the case's own arguments. The vector is taken by value, so the
// table's cases stay unchanged.
std::vector<std::string> withPlugin(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--plugin", "a.aip"});
    return arguments;
}

// Each case pairs arguments with the exact error text. A point is WINDOW/#N@X,Y, where X and Y are
// plain non-negative decimals (no sign, exponent, lone '.' or "nan") and 100001 is rejected. N
// runs from 1 to 65535. A value over 4096 bytes gets the length message before the form is
// checked. A drag checks each side and quotes the side that fails, and --hold must be followed by
// one of the click options.
TEST(PointerOptions, AMalformedValueIsToldWhatIsWrong) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--double-click", "Views"}, "--double-click: not WINDOW/#N@X,Y: Views"},
        {{"--double-click", "Views/#2"}, "--double-click: not WINDOW/#N@X,Y: Views/#2"},
        {{"--right-click", "/#2@1,1"}, "--right-click: not WINDOW/#N@X,Y: /#2@1,1"},
        {{"--right-click", "Views/2@1,1"}, "--right-click: not WINDOW/#N@X,Y: Views/2@1,1"},
        {{"--hover", "Views/#2@1"}, "--hover: not WINDOW/#N@X,Y: Views/#2@1"},
        {{"--hover", "Views/#2@-1,1"}, "--hover: not WINDOW/#N@X,Y: Views/#2@-1,1"},
        {{"--hover", "Views/#2@1,1e3"}, "--hover: not WINDOW/#N@X,Y: Views/#2@1,1e3"},
        {{"--hover", "Views/#2@1,."}, "--hover: not WINDOW/#N@X,Y: Views/#2@1,."},
        {{"--hover", "Views/#2@1,100001"}, "--hover: not WINDOW/#N@X,Y: Views/#2@1,100001"},
        {{"--hover", "Views/#2@1,nan"}, "--hover: not WINDOW/#N@X,Y: Views/#2@1,nan"},
        {{"--hover", "Views/#x@1,1"}, "--hover: not WINDOW/#N@X,Y: Views/#x@1,1"},
        {{"--hover", "Views/#0@1,1"}, "--hover: not a control number from 1 to 65535: #0"},
        {{"--hover", "Views/#2@1,1" + std::string(5000, '0')}, "--hover: longer than 4096 bytes"},
        // A --click that has the form of a point is read as one, not as a caption.
        {{"--click", "Views/#2@1;1"}, "--click: not WINDOW/#N@X,Y: Views/#2@1;1"},
        {{"--drag", "Views/#2@1,1"}, "--drag: not WINDOW/#N@X,Y->WINDOW/#N@X,Y: Views/#2@1,1"},
        {{"--drag", "Views/#2@1,1->"}, "--drag: not WINDOW/#N@X,Y: "},
        {{"--drag", "Views/#2@1,1->Views/#3"}, "--drag: not WINDOW/#N@X,Y: Views/#3"},
        {{"--drop-text", "Views/#2@1,1"}, "--drop-text: not WINDOW/#N@X,Y=TEXT: Views/#2@1,1"},
        {{"--drop-text", "Views/#2=abc"}, "--drop-text: not WINDOW/#N@X,Y=TEXT: Views/#2=abc"},
        {{"--drop-text", "Views/#2@1,z=abc"}, "--drop-text: not WINDOW/#N@X,Y: Views/#2@1,z"},
        {{"--key", "f2"},
         "--key: not a key name (enter, escape, tab, space, backspace, delete, up, down, left, right, home, end): f2"},
        {{"--key"}, "--key needs NAME"},
        {{"--type-focus", std::string(4097, 'x')}, "--type-focus: longer than 4096 bytes"},
        {{"--hold", "shift", "--hover", "Views/#2@1,1"},
         "--hold needs a --click, --double-click or --right-click after it"},
    };
    // Each case is parsed with the plug-in option in front, and its error is compared whole.
    for (const auto& c : cases)
        EXPECT_EQ(parseCommandLine(withPlugin(c.arguments)).error, c.error) << c.arguments[1].substr(0, 80);
}

// The window is everything before the last '/', so titles may hold '/' and '='. Coordinates such
// as ".25" and "3." are accepted.
TEST(PointerOptions, PointsAreReadAfterTheLastSlash) {
    const struct {
        std::string text;
        std::string window;
        std::size_t number;
        double x, y;
    } cases[] = {
        {"Views/#2@12,4", "Views", 2, 12, 4},
        {"Views Dialog/#10@0.5,.25", "Views Dialog", 10, 0.5, 0.25},
        {"A/B=C/#1@3.,0", "A/B=C", 1, 3, 0},  // a title may hold '/' and '='
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const aihost::ControlPoint point = aihost::parseControlPoint(c.text);
        EXPECT_EQ(point.window, c.window);
        EXPECT_EQ(point.number, c.number);
        EXPECT_EQ(point.x, c.x);
        EXPECT_EQ(point.y, c.y);
    }
    // A caption that only looks like a number stays a caption of --click.
    EXPECT_FALSE(aihost::looksLikeControlPoint("Tags/Save@Home"));
    // Without '@' the text is not a point, so --click treats it as a caption.
    EXPECT_FALSE(aihost::looksLikeControlPoint("Tags/#2"));
    // "/#N@" is enough to count as a point, so such text goes to point parsing and its errors, as
    // in the "@1;1" --click case, rather than to caption lookup.
    EXPECT_TRUE(aihost::looksLikeControlPoint("Tags/#2@"));

    // A drag is two points joined by "->", read into the source and target points.
    const auto [from, to] = aihost::parseControlDrag("Views/#2@12,4->Views/#3@60,16");
    EXPECT_EQ(from.number, 2u);
    EXPECT_EQ(to.number, 3u);
    EXPECT_EQ(to.x, 60);

    // The dropped text begins at the first '=' after the point's coordinates. The text may
    // therefore hold '=', '/' or something shaped like another point, and may be empty, while the
    // window title may still hold '='.
    const struct {
        std::string text;
        std::string window;
        std::string dropped;
    } drops[] = {
        {"Views/#2@1,1=RGB(1,2,3)", "Views", "RGB(1,2,3)"},
        {"Views/#2@1,1=", "Views", ""},
        {"A=B/#2@1,1=x=y", "A=B", "x=y"},
        {"Views/#2@1,1=a/#3@1,1=b", "Views", "a/#3@1,1=b"},
    };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.text);
        const aihost::TextDrop drop = aihost::parseTextDrop(d.text);
        EXPECT_EQ(drop.target.window, d.window);
        EXPECT_EQ(drop.text, d.dropped);
    }
}

}  // namespace
