// "AI Document View Suite" 16: the views of the current document. A view shows artwork
// coordinates (y up) in window pixels (y down); the conversions go through the host's
// integer points.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIDocumentViewSuite = "AI Document View Suite";
constexpr std::int32_t kAIDocumentViewSuiteVersion = 16;

// Function table of "AI Document View Suite" 16. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions. The argument lists
// of the named entries are ours.
struct AIDocumentViewSuite {
    // 1st: the area the view shows, in artwork coordinates (top above bottom).
    AIErr (*GetDocumentViewBounds)(AIDocumentViewHandle view, AIRealRect* bounds);
    // 2nd, 3rd: the artwork point at the centre of the view.
    AIErr (*GetDocumentViewCenter)(AIDocumentViewHandle view, AIRealPoint* center);
    AIErr (*SetDocumentViewCenter)(AIDocumentViewHandle view, AIRealPoint center);
    // 4th, 5th: the view's zoom factor (window pixels per artwork unit).
    AIErr (*GetDocumentViewZoomDirect)(AIDocumentViewHandle view, AIReal* zoom);
    AIErr (*GetDocumentViewZoom)(AIDocumentViewHandle view, AIReal* zoom);
    // 6th: sets the zoom about the view's centre; 7th: about its top-left corner.
    AIErr (*SetDocumentViewZoom)(AIDocumentViewHandle view, AIReal zoom);
    AIErr (*SetDocumentViewZoomDirect)(AIDocumentViewHandle view, AIReal zoom);
    // 8th, 9th: an artwork point to the window pixel that shows it, and back.
    AIErr (*ArtworkPointToViewPoint)(AIDocumentViewHandle view, AIRealPoint artworkPoint, AIPoint* viewPoint);
    AIErr (*ViewPointToArtworkPoint)(AIDocumentViewHandle view, AIPoint viewPoint, AIRealPoint* artworkPoint);
    // 10th entry: how many views the current document has.
    AIErr (*CountDocumentViews)(ASInt32* count);
    // 11th entry: the current document's view at an index counted from 0.
    AIErr (*GetNthDocumentView)(ASInt32 index, AIDocumentViewHandle* view);
    void* reserved12[2];
    // 14th, 15th: the screen mode, host codes 0 to 4.
    AIErr (*SetScreenMode)(AIDocumentViewHandle view, ASInt32 mode);
    AIErr (*GetScreenMode)(AIDocumentViewHandle view, ASInt32* mode);
    void* reserved16[36];
    // 52nd, 53rd: the view's rotation, a point and an angle in degrees.
    AIErr (*SetDocumentViewRotation)(AIDocumentViewHandle view, AIRealPoint point, AIReal degrees);
    AIErr (*GetDocumentViewRotation)(AIDocumentViewHandle view, AIRealPoint* point, AIReal* degrees);
    // 54th: back to no rotation.
    AIErr (*ResetDocumentViewRotation)(AIDocumentViewHandle view);
    // 55th, 56th: the conversions of the 8th and 9th, second form.
    AIErr (*FixedArtworkPointToViewPoint)(AIDocumentViewHandle view, AIRealPoint artworkPoint, AIPoint* viewPoint);
    AIErr (*FixedViewPointToArtworkPoint)(AIDocumentViewHandle view, AIPoint viewPoint, AIRealPoint* artworkPoint);
};
static_assert(offsetof(AIDocumentViewSuite, GetDocumentViewBounds) == 0 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, GetDocumentViewCenter) == 1 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, SetDocumentViewCenter) == 2 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, GetDocumentViewZoomDirect) == 3 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, GetDocumentViewZoom) == 4 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, SetDocumentViewZoom) == 5 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, SetDocumentViewZoomDirect) == 6 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, ArtworkPointToViewPoint) == 7 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, ViewPointToArtworkPoint) == 8 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, CountDocumentViews) == 9 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, GetNthDocumentView) == 10 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, SetScreenMode) == 13 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, GetScreenMode) == 14 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, SetDocumentViewRotation) == 51 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, GetDocumentViewRotation) == 52 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, ResetDocumentViewRotation) == 53 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, FixedArtworkPointToViewPoint) == 54 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, FixedViewPointToArtworkPoint) == 55 * sizeof(void*));

extern AIDocumentViewSuite* sAIDocumentView;
