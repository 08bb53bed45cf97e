// A simulated host with the framework running and a document of the given art on one
// layer, for tests of what the framework does with art. The ledger is checked clean once
// the plug-in has shut down.
#pragma once
#include <aihost/art.h>
#include <aihost/artwork.h>
#include <aihost/documents.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/fixtures/running_plugin.h"
#include "support/host_calls.h"

class DocumentArt : public RunningPlugin {
protected:
    void TearDown() override {
        host.clearFaults();
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // Opens a document whose one layer holds `art`, frontmost first; answers its handles
    // in that order.
    std::vector<AIArtHandle> openWith(const std::vector<aihost::ArtSpec>& art, double scale = 1) {
        aihost::DocumentSpec spec;
        spec.scale = scale;
        spec.layers.front().art = art;
        document = host.newDocument(spec);
        auto& documents = aihost::Documents::of(host);
        const AILayerHandle layer = documents.find(document)->layers.front();
        return documents.artwork().findArt(documents.artwork().findLayer(layer)->group)->children;
    }

    // How often the plug-in called the suite function so far, injected failures included.
    std::int64_t callsOf(const std::string& suite, const std::string& function) const {
        return zel_test::callsOf(host, suite, function);
    }

    static aihost::ArtSpec artOfType(aihost::ArtType type) {
        aihost::ArtSpec spec;
        spec.properties.type = type;
        return spec;
    }

    AIDocumentHandle document = nullptr;
};
