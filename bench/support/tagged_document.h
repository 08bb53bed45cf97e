// Documents for the benchmarks that look for tags: a number of art objects over four
// layers, in groups nested three deep, eight art to a group; every third leaf a text frame
// (the rest paths), every fourth frame named with the tag and a number, the others
// "Frame_<n>".
#pragma once
#include <aihost/application.h>

#include <limits>
#include <string>
#include <vector>

namespace bench {

class TaggedDocument {
public:
    TaggedDocument(int artCount, std::string tag) : total_(artCount), tag_(std::move(tag)) {}

    aihost::DocumentSpec build() {
        aihost::DocumentSpec spec;
        spec.layers.clear();
        for (int l = 0; l < kLayers; ++l) {
            aihost::LayerSpec layer;
            layer.properties.title = "Layer " + std::to_string(l + 1);
            int budget = l + 1 < kLayers ? total_ / kLayers : total_ - total_ / kLayers * (kLayers - 1);
            fill(layer.art, 0, std::numeric_limits<std::size_t>::max(), budget);
            spec.layers.push_back(std::move(layer));
        }
        return spec;
    }
    // How many frames are named with the tag.
    int tagged() const { return tagged_; }

private:
    static constexpr int kLayers = 4;
    static constexpr int kDepth = 3;

    void fill(std::vector<aihost::ArtSpec>& out, int depth, std::size_t width, int& budget) {
        while (budget > 0 && out.size() < width) {
            --budget;
            if (depth < kDepth && out.size() % 4 == 0) {
                aihost::ArtSpec group;
                fill(group.art, depth + 1, 8, budget);
                out.push_back(std::move(group));
            } else {
                out.push_back(leaf());
            }
        }
    }
    aihost::ArtSpec leaf() {
        aihost::ArtSpec spec;
        if (leaves_++ % 3 != 0) {
            spec.properties.type = aihost::ArtType::Path;
            spec.properties.anchors = {{{0, 0}, {0, 0}, {0, 0}, false}, {{10, 10}, {10, 10}, {10, 10}, false}};
            return spec;
        }
        spec.properties.type = aihost::ArtType::TextFrame;
        const int frame = frames_++;
        if (frame % 4 == 0) {
            spec.properties.storedName = tag_ + "_" + std::to_string(++tagged_);
        } else {
            spec.properties.storedName = "Frame_" + std::to_string(frame);
        }
        return spec;
    }

    int total_;
    std::string tag_;
    int leaves_ = 0;
    int frames_ = 0;
    int tagged_ = 0;
};

}  // namespace bench
