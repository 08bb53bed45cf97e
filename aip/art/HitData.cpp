/*
 * Runs the framework's hit test and answers questions about its single result. The first
 * constructor converts the tolerance to artboard units and runs hitWalk in first-only mode, either
 * over one art or layer by layer, then copies the first hit in through take. The second
 * constructor holds one result of the walker. take and reset manage ownership: the art is cloned,
 * the Bézier is copied, and the text range holds one retain that reset releases. The index and
 * parameter queries map anchor and handle hits onto the segment they belong to.
 */
#include "aip/art/HitData.h"

#include <cmath>

#include "aip/Illustrator.h"
#include "aip/art/Art.h"
#include "aip/art/HitWalk.h"
#include "aip/art/PathArt.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/DocumentView.h"
#include "aip/document/Layer.h"
#include "aip/geo/Bezier.h"
#include "aip/text/TextRange.h"

namespace zel::aip {

namespace {

CurrentDocument* currentDocument() {
    Illustrator* application = Illustrator::instance();
    return application != nullptr ? application->currentDocument() : nullptr;
}

bool isPointPart(std::int32_t part) {
    return part == hit_part::kAnchor || part == hit_part::kInHandle || part == hit_part::kOutHandle;
}

}  // namespace

HitData::HitData(const Art* art, const ArtboardPoint& point, std::int32_t request, double tolerance,
                 bool toleranceInViewUnits) {
    // Request and point are stored before the document check, so even without a document they read
    // back with no hit.
    request_ = request;
    point_ = point;
    CurrentDocument* document = currentDocument();
    if (document == nullptr) return;
    // The tolerance is made positive first. Example: −4 in view units at zoom 2 becomes 2 artboard
    // units.
    tolerance = std::abs(tolerance);
    if (toleranceInViewUnits) {
        if (const DocumentView* view = document->currentView()) tolerance /= view->zoom();
    }
    HitResults results;
    if (art != nullptr) {
        results = hitWalk(art, point, request, tolerance, false, true);
    } else {
        const std::uint32_t layers = document->layerCount();
        for (std::uint32_t i = 0; i < layers; ++i) {
            const std::unique_ptr<Layer> layer = document->layerAt(static_cast<std::int32_t>(i));
            if (layer == nullptr) continue;
            // Each layer's group is walked without clip context, and the loop stops at the first
            // layer with a hit. A layer without a hit overwrites the earlier empty results.
            results = hitWalk(layer->groupArt(), point, request, tolerance, false, true);
            if (!results.empty() && results.front() != nullptr) break;
        }
    }
    if (!results.empty() && results.front() != nullptr) take(*results.front());
}

HitData::HitData(bool hit, std::int32_t part, const ArtboardPoint& point, std::unique_ptr<Art> art,
                 std::int16_t pointIndex, std::int16_t segmentIndex, double segmentParameter)
    : hit_(hit),
      part_(part),
      point_(point),
      art_(std::move(art)),
      pointIndex_(pointIndex),
      segmentIndex_(segmentIndex),
      segmentParameter_(segmentParameter) {}

HitData::HitData(const HitData& other) { take(other); }

HitData::~HitData() { reset(); }

void HitData::take(const HitData& other) {
    // Releases this object's own art, Bézier and text range before taking the other's.
    reset();
    request_ = other.request_;
    hit_ = other.hit_;
    part_ = other.part_;
    point_ = other.point_;
    art_ = other.art_ != nullptr ? other.art_->clone() : nullptr;
    pointIndex_ = other.pointIndex_;
    segmentIndex_ = other.segmentIndex_;
    segmentParameter_ = other.segmentParameter_;
    if (other.bezier_ != nullptr) bezier_ = std::make_unique<Bezier>(*other.bezier_);
    // Shares the other's text range and adds one use of its own, which reset releases.
    textRange_ = other.textRange_ != nullptr ? other.textRange_->retain() : nullptr;
}

void HitData::reset() {
    art_.reset();
    bezier_.reset();
    if (textRange_ != nullptr) textRange_->release();
    textRange_ = nullptr;
    request_ = 0;
    hit_ = false;
    part_ = hit_part::kNone;
    pointIndex_ = segmentIndex_ = 0;
    segmentParameter_ = 0;
    point_ = ArtboardPoint(0, 0);
}

// A hit needs both the flag and an art, so a walker result with a null art reads as no hit.
bool HitData::isHit() const { return hit_ && art_ != nullptr; }

// Dereferences the art's path view without checking it; each caller checks isHit first.
bool HitData::onClosedPath() const { return art_->pathArt()->isClosed(); }

std::int32_t HitData::anchorCount() const { return art_->pathArt()->anchorCount(); }

std::int16_t HitData::pointIndex() const {
    if (!isHit()) return -1;
    // A segment hit reports the index of its segment's starting anchor.
    if (isPointPart(part_)) return pointIndex_;
    if (part_ == hit_part::kSegment) return segmentIndex_;
    return -1;
}

std::int16_t HitData::segmentIndex() const {
    if (!isHit()) return -1;
    if (part_ == hit_part::kSegment) return segmentIndex_;
    if (!isPointPart(part_)) return -1;
    // The last anchor of an open path ends the last segment.
    if (!onClosedPath() && pointIndex_ >= anchorCount() - 1) return static_cast<std::int16_t>(pointIndex_ - 1);
    return pointIndex_;
}

double HitData::segmentParameter() const {
    if (!isHit()) return 0;
    if (part_ == hit_part::kSegment) return segmentParameter_;
    if (!isPointPart(part_) || onClosedPath()) return 0;
    // On an open path, the first anchor yields a parameter just after the start of segment 0, and
    // the last anchor yields 0.9999 on the last segment.
    if (pointIndex_ == 0) return 9.999999999999999e-05;
    if (pointIndex_ == anchorCount() - 1) return 0.9999;
    return 0;
}

const Bezier* HitData::bezier() {
    // The previous Bézier is dropped on every call, so an earlier returned pointer becomes
    // dangling.
    bezier_.reset();
    if (!isHit()) return nullptr;
    // segmentBezier limits the index to the path's last segment.
    bezier_ = art_->pathArt()->segmentBezier(segmentIndex());
    return bezier_.get();
}

bool HitData::hitPoint(ArtboardPoint& out) const {
    if (!isHit()) return false;
    out.x = point_.x;
    out.y = point_.y;
    return true;
}

bool HitData::hitPointForPart(std::int32_t part, ArtboardPoint& out) const {
    // Copies the point only when the hit was on the asked-for part.
    return part == part_ && hitPoint(out);
}

}  // namespace zel::aip
