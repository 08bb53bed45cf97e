// Every suite the host offers: one line per suite (and version). Each names the function,
// defined in a file of its own in this folder, that returns the suite's SuiteDef.
// Order matters only for listings.
AIHOST_SUITE(basicSuite)          // "SP Basic Suite" 4
AIHOST_SUITE(pluginsSuite)        // "SP Plug-ins Suite" 6
AIHOST_SUITE(accessSuite)         // "SP Access Suite" 3
AIHOST_SUITE(unicodeStringSuite)  // "AI Unicode String Suite" 10
AIHOST_SUITE(contextSuite)        // "AI Context Suite" 10
AIHOST_SUITE(notifierSuite)       // "AI Notifier Suite" 4
AIHOST_SUITE(timerSuite)          // "AI Timer Suite" 5
AIHOST_SUITE(menuSuite)           // "AI Menu Suite" 11
AIHOST_SUITE(documentSuite)       // "AI Document Suite" 21
AIHOST_SUITE(artboardSuite)       // "AI Artboard Suite" 9
AIHOST_SUITE(filePathSuite)           // "AI File Path Suite" 8
AIHOST_SUITE(foldersSuite)            // "AI Folders Suite" 5
AIHOST_SUITE(runtimeSuite)            // "AI Runtime Suite" 14
AIHOST_SUITE(documentListSuite)       // "AI Document List Suite" 12
AIHOST_SUITE(fontSuite)               // "AI Font Suite" 6
AIHOST_SUITE(urlSuite)                // "AI URL Suite" 3
AIHOST_SUITE(stringFormatUtilsSuite)  // "AI String Format Utils Suite" 3
AIHOST_SUITE(uiThemeSuite)            // "AI User Interface Theme Suite" 2
AIHOST_SUITE(preferenceSuite)         // "AI Preference Suite" 7
AIHOST_SUITE(pluginSuite)             // "AI Plugin Suite" 5
AIHOST_SUITE(undoSuite)               // "AI Undo Suite" 12
AIHOST_SUITE(dataFilterSuite)         // "AI Data Filter Suite" 11
AIHOST_SUITE(pluginGroupSuite)        // "AI Plugin Group Suite" 6
AIHOST_SUITE(documentViewSuite)       // "AI Document View Suite" 16
AIHOST_SUITE(annotatorSuite)          // "AI Annotator Suite" 6
AIHOST_SUITE(annotatorDrawerSuite)    // "AI Annotator Drawer Suite" 9
AIHOST_SUITE(toolSuite)               // "AI Tool Suite" 18
AIHOST_SUITE(cursorSnapSuite)         // "AI Cursor Snap Suite" 16
AIHOST_SUITE(artSuite)                // "AI Art Suite" 21
AIHOST_SUITE(blendStyleSuite)         // "AI Blend Style Suite" 5
AIHOST_SUITE(groupSuite)              // "AI Group Suite" 5
AIHOST_SUITE(dimensionObjectSuite)    // "AI Dimension Object Suite" 1
AIHOST_SUITE(transformArtSuite)       // "AI Transform Art Suite" 3
AIHOST_SUITE(expandSuite)             // "AI Expand Suite" 4
AIHOST_SUITE(isolationModeSuite)      // "AI Isolation Mode" 6
AIHOST_SUITE(matchingArtSuite)        // "AI Matching Art Suite" 7
AIHOST_SUITE(layerSuite)              // "AI Layer Suite" 13
AIHOST_SUITE(uidPoolSuite)            // "AI UID Pool Suite" 7
AIHOST_SUITE(uidSuite)                // "AI UID Suite" 8
AIHOST_SUITE(uidrefSuite)             // "AI UIDREF Suite" 8
AIHOST_SUITE(uidUtilsSuite)           // "AI UID Utils Suite" 9
AIHOST_SUITE(mdMemorySuite)           // "AI MdMemory Suite" 3
AIHOST_SUITE(uuidSuite)               // "AI UUID Suite" 3
AIHOST_SUITE(pathSuite)               // "AI Path Suite" 13
AIHOST_SUITE(pathStyleSuite)          // "AI Path Style Suite" 14
AIHOST_SUITE(realBezierSuite)         // "AI Real Bezier Suite" 4
AIHOST_SUITE(paintStyleSuite)         // "AI Paint Style Suite" 10
AIHOST_SUITE(pathConstructionSuite)   // "AI PathConstruction Suite" 5 (acquired only)
AIHOST_SUITE(maskSuite)               // "AI Mask Suite" 5 (acquired only)
AIHOST_SUITE(meshSuite)               // "AI Mesh Suite" 6 (acquired only)
AIHOST_SUITE(placedSuite)             // "AI Placed Suite" 11
AIHOST_SUITE(rasterSuite)             // "AI Raster Suite" 10 (acquired only)
AIHOST_SUITE(swatchListSuite)         // "AI Swatch List Suite" 7 (acquired only)
AIHOST_SUITE(userSuite)               // "AI User Suite" 21 (acquired only)
AIHOST_SUITE(actionManagerSuite)      // "AI Action Manager Suite" 5
AIHOST_SUITE(artStyleSuite)           // "AI Art Style Suite" 8
AIHOST_SUITE(artStyleParserSuite)     // "AI Art Style Parser Suite" 9
AIHOST_SUITE(customColorSuite)        // "AI Custom Color Suite" 8
AIHOST_SUITE(colorConversionSuite)    // "AI Color Conversion Suite" 10
AIHOST_SUITE(overrideColorConversionSuite)  // "Override AI Color Conversion Suite" 9 (acquired only)
AIHOST_SUITE(dictionarySuite)         // "AI Dictionary Suite" 10
AIHOST_SUITE(dictionaryIteratorSuite) // "AI Dictionary Iterator Suite" 5
AIHOST_SUITE(arraySuite)              // "AI Array Suite" 6
AIHOST_SUITE(entrySuite)              // "AI Entry Suite" 7
AIHOST_SUITE(gradientSuite)           // "AI Gradient Suite" 10
AIHOST_SUITE(patternSuite)            // "AI Pattern Suite" 10
AIHOST_SUITE(symbolSuite)             // "AI Symbol Suite" 8
AIHOST_SUITE(aiTextFrameSuite)        // "AI Text Frame Suite" 4
AIHOST_SUITE(shapeConstructionSuite)  // "AI Shape Construction Suite" 8
AIHOST_SUITE(aiatePaintSuite)         // "AIATE Paint Suite" 3
AIHOST_SUITE(panelSuite)              // "AI Panel Suite" 4
AIHOST_SUITE(panelFlyoutMenuSuite)    // "AI Panel Flyout Menu Suite" 2
AIHOST_SUITE(modalParentSuite)        // "AI Modal Parent Suite" 2
// The text-engine suites, "ATE <kind> Suite", in the order of sdk/ate_suite_list.h.
#define ATE_PLAIN_SUITE(kind, version) AIHOST_SUITE(ate##kind##Suite)
#define ATE_NAMED_SUITE(kind, version) AIHOST_SUITE(ate##kind##Suite)
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE
