// Golden pictures of widgets: PNG files under tests/pui/widgets/golden, one per widget,
// theme and UI scale ("button-normal-dark.png", "button-normal-dark@2x.png"), compared per
// channel within 16 levels on at most 1 % of the pixels. They depend on the font the
// control font's alias resolves to, so tests run only where that is DejaVu Sans.
//
// To write them anew (after a change that is meant to change what widgets look like):
//     ZEL_UPDATE_GOLDEN=1 build/asan/tests/test_pui --gtest_filter='*Golden*'
// then look at the changed PNGs before committing them.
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

// The golden file of a widget in a theme at a UI scale: "<name>-<theme>.png", with "@2x"
// (or "@1.5x") before the extension above scale 1.
std::filesystem::path goldenFile(const std::string& name, const std::string& theme, double scale);

// Compares the shown pixels with the golden file, or writes the file when ZEL_UPDATE_GOLDEN
// is set.
void expectLooksLikeGolden(const std::filesystem::path& path, const win32::testing::Pixels& shown);

// The two themes every golden picture is made in.
inline const std::pair<aihost::UIBrightness, const char*> kGoldenThemes[] = {{aihost::UIBrightness::Dark, "dark"},
                                                                              {aihost::UIBrightness::Light, "light"}};

// A widgets fixture at the host's UI scale given as the test parameter (what
// `aihost --ui-scale` sets); golden tests run at scales 1 and 2.
template <class Fixture>
class AtUiScale : public Fixture, public ::testing::WithParamInterface<double> {
protected:
    double hostScale() const override { return this->GetParam(); }
};

inline const double kGoldenScales[] = {1.0, 2.0};

// "Scale1", "Scale2", "Scale1_5": the parameter's part of a test's name.
std::string scaleName(const ::testing::TestParamInfo<double>& info);

}  // namespace widgettest
