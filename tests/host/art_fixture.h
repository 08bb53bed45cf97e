// A document of three layers for the art suite tests, art found by name, and the suites.
//   "Top":    path "p0"
//   "Middle": group "g" [path "a", path "b"], path "p1"
//   "Bottom": path "p2", compound path "c" [path "c1"]
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <sdk/ai_art.h>
#include <sdk/ai_document.h>

#include <aihost/application.h>
#include <aihost/art_names.h>
#include <aihost/documents.h>

#include "test_support.h"

namespace hosttest {

aihost::ArtSpec namedArt(aihost::ArtType type, const std::string& name, std::vector<aihost::ArtSpec> held = {});
aihost::DocumentSpec threeLayers();

class ArtFixture : public ::testing::Test {
public:
    ArtFixture();
    void TearDown() override;

    // The art of that readable name in the current document; fails the test when none.
    AIArtHandle named(const std::string& name);
    // The name of art's container (a layer's title for a layer group) and its index there.
    std::string placeOf(AIArtHandle art);
    aihost::HostArt& host(AIArtHandle art);
    aihost::HostLayer& layer(std::size_t index);
    aihost::HostDocument& document();

    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    AIDocumentHandle doc = nullptr;
    const AIArtSuite& art = suiteTable<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion);
};

}  // namespace hosttest
