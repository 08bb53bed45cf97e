// What the spot colour list asks of the host, straight through its suites: the registration
// colour and a colour found by name, the colour walk of the document, the custom colours of
// a placed file, text features painted as a path style, and the swatch list acquired.
#include <sdk/ai_art.h>
#include <sdk/ai_ate_paint.h>
#include <sdk/ai_custom_color.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_placed.h>
#include <sdk/ai_swatch_list.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/ate_wrappers.h>

#include <memory>
#include <string>

#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "core/art/Art.h"
#include "tests/e2e/model_module/walk.h"

// Starts null and is filled by Suite::ensure in walkSpots.
AISwatchListSuite* sAISwatchList = nullptr;

namespace modelwalk {

namespace {

// The VisitColors callback. userData must point to an int, which is raised by one for each colour
// visited. The colour and the third argument are ignored.
AIErr countColor(AIColor*, void* userData, AIBoolean*) {
    ++*static_cast<int*>(userData);
    return kNoErr;
}

// Returns the current registration colour, or null when it cannot be read. byName starts at -1, so
// when the Unicode suite or string is missing, "found by name" prints false.
AICustomColorHandle registrationColor() {
    AICustomColorHandle registration = nullptr;
    const AIErr read = sAICustomColor->GetCurrentRegistrationColor(&registration);
    AIUnicodeStringRef name = nullptr;
    AICustomColorHandle found = nullptr;
    AIErr byName = -1;
    // The Unicode string suite acquired here stays in sAIUnicodeString. walkPlacedColors checks it
    // before destroying a name it got back.
    if (zel::aip::Suite::ensure(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString) &&
        sAIUnicodeString->Initialize(&name, "[Registration]", -1, kAIUTF8CharacterEncoding) == kNoErr) {
        byName = sAICustomColor->FindCustomColor(name, &found);
        sAIUnicodeString->Destroy(name);
    }
    Line() << "registration colour " << (read == kNoErr) << " found by name " << (byName == kNoErr)
           << " the same " << (found == registration);
    return read == kNoErr ? registration : nullptr;
}

void walkPlacedColors() {
    if (!zel::aip::Suite::ensure(kAIPlacedSuite, kAIPlacedSuiteVersion, &sAIPlaced)) return;
    // The new art is disposed at the end; the unique_ptr only guards the early returns.
    const std::unique_ptr<zel::core::Art> placed = newArt(7, kPlaceAboveAll, nullptr);
    if (placed == nullptr) return;
    // The framework's art handle is reinterpreted as an AIArtHandle so it can be passed to the raw
    // placed suite.
    const auto art = reinterpret_cast<AIArtHandle>(placed->artHandle());
    ASInt32 count = -1;
    const AIErr counted = sAIPlaced->CountPlacedCustomColors(art, &count);
    AIUnicodeStringRef name = nullptr;
    const AIErr named = sAIPlaced->GetNthPlacedCustomColorName(art, 0, &name);
    if (named == kNoErr && sAIUnicodeString != nullptr) sAIUnicodeString->Destroy(name);
    // The count prints -1 when CountPlacedCustomColors fails. The first name is destroyed only
    // when it was returned and the Unicode suite is present.
    Line() << "placed colours " << (counted == kNoErr ? count : -1) << " first named " << (named == kNoErr);
    placed->dispose();
}

void walkTextPaint(AICustomColorHandle registration) {
    if (sATECharFeatures == nullptr || !zel::aip::Suite::ensure(kAIATEPaintSuite, kAIATEPaintSuiteVersion, &sAIATEPaint))
        return;
    AIPathStyle style{};
    // The fill is marked painted only when a registration colour exists. The custom colour is set
    // in either case, with tint 0.5.
    style.fillPaint = registration != nullptr;
    style.fill.color.kind = kCustomColor;
    style.fill.color.c.c = {registration, 0.5};
    ATE::CharFeaturesRef features = nullptr;
    const AIErr made = sAIATEPaint->GetCharFeatures(&style, nullptr, &features);
    // owned holds the returned features reference until the function returns.
    const ATE::ICharFeatures owned(features);
    Line() << "text painted as a path " << (made == kNoErr);
}

}  // namespace

void walkSpots() {
    // Without the custom colour suite no other step runs, not even the swatch-list acquisition.
    if (!zel::aip::Suite::ensure(kAICustomColorSuite, kAICustomColorSuiteVersion, &sAICustomColor)) return;
    const AICustomColorHandle registration = registrationColor();
    if (zel::aip::Suite::ensure(kAIPathStyleSuite, kAIPathStyleSuiteVersion, &sAIPathStyle)) {
        int colors = 0;
        AIBoolean altered = 0;
        // colors is counted by countColor but not printed; only the call's result and the altered
        // flag are.
        const AIErr walked = sAIPathStyle->VisitColors(nullptr, &countColor, &colors, 0x148, &altered);
        Line() << "colour walk " << (walked == kNoErr) << " altered " << static_cast<int>(altered);
    }
    walkPlacedColors();
    walkTextPaint(registration);
    // The swatch list suite is only acquired, and whether that succeeded is printed.
    Line() << "swatch list " << zel::aip::Suite::ensure(kAISwatchListSuite, kAISwatchListSuiteVersion, &sAISwatchList);
}

}  // namespace modelwalk
