// Golden pictures of widgets: PNG files under tests/pui/widgets/golden, one per widget,
// theme and UI scale, made and compared as support/golden_pixels.h says.
//
// To write them anew (after a change that is meant to change what widgets look like):
//     ZEL_UPDATE_GOLDEN=1 build/asan/tests/test_pui --gtest_filter='*Golden*'
// then look at the changed PNGs before committing them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/golden_pixels.h"

namespace widgettest {

inline std::filesystem::path goldenFile(const std::string& name, const std::string& theme, double scale) {
    return goldenFileIn("tests/pui/widgets/golden", name, theme, scale);
}

// A widgets fixture at the host's UI scale given as the test parameter (what
// `aihost --ui-scale` sets); golden tests run at scales 1 and 2.
template <class Fixture>
class AtUiScale : public Fixture, public ::testing::WithParamInterface<double> {
protected:
    double hostScale() const override { return this->GetParam(); }
};

inline const double kGoldenScales[] = {1.0, 2.0};

// "Scale1", "Scale2", "Scale1_5": the parameter's part of a test's name.
inline std::string scaleName(const ::testing::TestParamInfo<double>& info) {
    std::ostringstream name;
    name << "Scale" << info.param;
    std::string text = name.str();
    for (char& c : text)
        if (c == '.') c = '_';
    return text;
}

}  // namespace widgettest
