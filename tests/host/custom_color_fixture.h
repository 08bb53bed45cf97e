// An application for the tests of custom colours: host strings made for the test and
// destroyed after it, the custom colour suite's table, and a clean ledger at the end.
#pragma once
#include <gtest/gtest.h>

#include <sdk/ai_custom_color.h>

#include <sstream>
#include <vector>

#include <aihost/application.h>
#include <aihost/unicode_strings.h>

#include "test_support.h"

namespace hosttest {

class CustomColorFixture : public ::testing::Test {
protected:
    void TearDown() override {
        for (AIUnicodeStringRef s : strings) aihost::UnicodeStrings::of(app).destroy(s);
        EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
    }
    // A host string of the text, destroyed when the test ends.
    AIUnicodeStringRef text(const char* utf8) {
        strings.push_back(aihost::UnicodeStrings::of(app).createUtf8(utf8));
        return strings.back();
    }

    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    std::vector<AIUnicodeStringRef> strings;
    const AICustomColorSuite& colors = suiteTable<AICustomColorSuite>(kAICustomColorSuite, kAICustomColorSuiteVersion);
};

}  // namespace hosttest
