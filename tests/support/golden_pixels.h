// Golden pictures of what windows show: PNG files in a folder of the checkout, one per
// picture, theme and UI scale ("button-normal-dark.png", "button-normal-dark@2x.png"),
// compared per channel within 16 levels on at most 1 % of the pixels. They depend on the
// font the control font's alias resolves to, so tests run only where that is DejaVu Sans.
// With ZEL_UPDATE_GOLDEN set, the tests write them anew instead; look at the changed PNGs
// before committing them.
#pragma once
#include <aihost/profile.h>
#include <gtest/gtest.h>
#include <win32/testing_paint.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <utility>

namespace widgettest {

// Whether the control font's face resolves to DejaVu Sans, read from the font's name table.
bool controlFontIsDejaVuSans();

// PNG files of premultiplied ARGB pixels, as snapshotPixels gives them; false when the
// file cannot be written or read as a PNG.
bool writePng(const std::filesystem::path& path, const win32::testing::Pixels& pixels);
bool readPng(const std::filesystem::path& path, win32::testing::Pixels& pixels);

// The share of pixels whose channels differ by more than 16 levels.
double differingShare(const win32::testing::Pixels& a, const win32::testing::Pixels& b);

// The golden file of a picture in a theme at a UI scale, in `folder` of the checkout:
// "<name>-<theme>.png", with "@2x" (or "@1.5x") before the extension above scale 1.
std::filesystem::path goldenFileIn(const std::string& folder, const std::string& name, const std::string& theme,
                                   double scale);

// Compares the shown pixels with the golden file, or writes the file when ZEL_UPDATE_GOLDEN
// is set.
void expectLooksLikeGolden(const std::filesystem::path& path, const win32::testing::Pixels& shown);

// The two themes every golden picture is made in.
inline const std::pair<aihost::UIBrightness, const char*> kGoldenThemes[] = {{aihost::UIBrightness::Dark, "dark"},
                                                                              {aihost::UIBrightness::Light, "light"}};

}  // namespace widgettest
