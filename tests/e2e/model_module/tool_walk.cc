// Tools and hit testing: a tool of the module's own, its options, selection and location,
// a hit test of every kind at the middle of a point text object, the character under that
// hit, a hit test at a tracked point the tool has none of, and the tool destroyed.
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <memory>

#include "core/art/Art.h"
#include "core/art/ArtCreation.h"
#include "core/art/HitData.h"
#include "core/color/ArtColor.h"
#include "core/events/Tool.h"
#include "core/events/detail/__IntToolSubclass.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "core/text/TextRange.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

namespace {

// Every part the host can hit, within 2 view units.
constexpr std::int32_t kAnyPart = -1;
constexpr double kTolerance = 2;

// The text the hit test aims at, or null when the host's text engine made none.
std::unique_ptr<zel::core::Art> newTarget() {
    try {
        return std::unique_ptr<zel::core::Art>(zel::core::newPointTextArt(
            "Hit me", zel::core::ArtboardPoint(200, 200), "", 8, 100, zel::core::ArtColor::defaultColor(), nullptr));
    } catch (const ATE::Exception& error) {
        note("tool target stopped by the text engine " + number(error.error));
        return nullptr;
    }
}

void walkHit(const zel::core::Tool& tool) {
    std::unique_ptr<zel::core::HitData> hit(tool.hitTest(kAnyPart, kTolerance));
    Line() << "tool hit " << (hit != nullptr && hit->isHit()) << " part " << (hit != nullptr ? hit->part() : 0);
    if (hit == nullptr || !hit->isHit()) return;
    std::unique_ptr<zel::core::Art> art(hit->art());
    try {
        std::unique_ptr<zel::core::TextRange> character(hit->textRange());
        Line() << "tool hit art " << (art != nullptr) << " character " << (character != nullptr ? character->size() : -1);
    } catch (const ATE::Exception& error) {
        note("tool hit character stopped by the text engine " + number(error.error));
    }
}

}  // namespace

void walkTools() {
    zel::core::Tool tool = zel::core::addTool("walk tool", "Walk Tool", "Walks the model");
    note("tool added " + number(!tool.isEmpty()));
    if (tool.isEmpty()) return;
    tool.setOptions(0x3);
    tool.select();
    Line() << "tool options " << tool.options() << " selected " << tool.selected();
    std::unique_ptr<zel::core::Art> target = newTarget();
    if (target != nullptr) tool.setLocation(target->bounds().center());
    walkHit(tool);
    Line() << "tool untracked hit null " << (tool.hitTestTrackedPoint(0, kAnyPart, kTolerance) == nullptr);
    if (target != nullptr) note("tool target disposed " + number(target->dispose()));
    tool.destroy();
    note("tool destroyed " + number(tool.isEmpty()));
}

}  // namespace modelwalk
