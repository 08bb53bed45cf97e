// The artboard watch: the host has no notifiers for added, removed, changed or switched
// artboards, so a host timer compares the current document's artboards with what it
// saw before and raises those notifications itself.
#include <memory>
#include <vector>

#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "aip/document/Artboard.h"
#include "aip/document/CurrentDocument.h"
#include "aip/events/Timer.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/events/Notifier.h"

namespace zel::core {

namespace {

// One unit in the last place below 1e-4.
constexpr double kArtboardTolerance = 9.999999999999999e-05;

// Takes a snapshot of one artboard for later comparison: its index, bounds, ruler origin and name.
__IntDispatcherData::__ArtboardStats statsOf(const zel::aip::Artboard& artboard) {
    __IntDispatcherData::__ArtboardStats stats;
    stats.index = artboard.index();
    stats.bounds = artboard.bounds();
    stats.rulerOrigin = artboard.rulerOrigin();
    stats.name = artboard.name();
    return stats;
}

// Bounds and ruler origin may differ within kArtboardTolerance, but the name must match exactly.
// The index is not compared, because callers look up stored entries by index.
bool sameArtboard(const __IntDispatcherData::__ArtboardStats& stored, const __IntDispatcherData::__ArtboardStats& now) {
    return stored.bounds.equalWithin(now.bounds, kArtboardTolerance) &&
           stored.rulerOrigin.equalWithin(now.rulerOrigin, kArtboardTolerance) && stored.name == now.name;
}

}  // namespace

// Runs each enabled client callback of the type directly, without making any message current. A
// type with no clients does nothing.
void __IntDispatcherData::raise(NotifierType type) {
    utils::Vector<Notifier*>* clients = nullptr;
    if (!clientNotifiers_.find(type, clients) || clients == nullptr) return;
    for (std::uint64_t i = 0; i < clients->size(); ++i) {
        Notifier* client = clients->at(i);
        if (client != nullptr && client->enabled() && client->callback() != nullptr) client->callback()->execute();
    }
}

void __IntDispatcherData::artboardTimerTick() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || artboardTimer_ == nullptr || !artboardTimer_->isActive()) return;
    // Does the comparison work on every third tick only: the counter goes 0, then 1, then 2, and
    // the tick that finds 2 resets it to 0 and compares.
    if (globals->artboardTicks < 2) {
        ++globals->artboardTicks;
        return;
    }
    globals->artboardTicks = 0;
    zel::aip::Illustrator* application = zel::aip::Illustrator::instance();
    if (application == nullptr) return;
    zel::aip::CurrentDocument* document = application->currentDocument();
    // Forgetting the document makes the next document that appears be treated as new.
    if (document == nullptr) {
        watchedDocument_ = nullptr;
        currentArtboardIndex_ = -1;
        artboardStats_.clear();
        return;
    }
    const std::int32_t count = document->artboardCount();
    auto artboardAt = [&](std::int32_t index) { return document->artboardAt(index); };

    // A newly seen document is only snapshotted, so the first tick after a switch never raises
    // anything.
    if (document->document() != watchedDocument_) {
        watchedDocument_ = document->document();
        if (const zel::aip::Artboard* current = document->currentArtboard()) currentArtboardIndex_ = current->index();
        artboardStats_.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            if (auto artboard = artboardAt(i)) artboardStats_.insert(artboard->index(), statsOf(*artboard));
        }
        return;
    }

    // New indices are stored here, before the removed and changed checks run, so an artboard added
    // on this tick compares equal to itself below. If added artboards are not watched, they are
    // never stored, and the changed check skips them.
    if (watchedArtboardTypes_.contains(ArtboardAddedNotifierType)) {
        bool added = false;
        for (std::int32_t i = 0; i < count; ++i) {
            auto artboard = artboardAt(i);
            if (artboard && !artboardStats_.contains(artboard->index())) {
                artboardStats_.insert(artboard->index(), statsOf(*artboard));
                added = true;
            }
        }
        if (added) raise(ArtboardAddedNotifierType);
    }
    // Indices are gathered first and removed afterwards, because removing them during the loop
    // would change the map being iterated.
    if (watchedArtboardTypes_.contains(ArtboardRemovedNotifierType)) {
        std::vector<int> gone;
        for (const auto& [index, stats] : artboardStats_) {
            bool present = false;
            for (std::int32_t i = 0; i < count && !present; ++i) {
                auto artboard = artboardAt(i);
                present = artboard && artboard->index() == index;
            }
            if (!present) gone.push_back(index);
        }
        for (int index : gone) artboardStats_.remove(index);
        const bool removed = !gone.empty();
        if (removed) raise(ArtboardRemovedNotifierType);
    }
    // Only artboards already stored are compared. A changed one is stored again with remove and
    // insert, so each change is raised once.
    if (watchedArtboardTypes_.contains(ArtboardChangedNotifierType)) {
        bool changed = false;
        for (std::int32_t i = 0; i < count; ++i) {
            auto artboard = artboardAt(i);
            __ArtboardStats stored;
            if (!artboard || !artboardStats_.find(artboard->index(), stored)) continue;
            const __ArtboardStats now = statsOf(*artboard);
            if (sameArtboard(stored, now)) continue;
            artboardStats_.remove(now.index);
            artboardStats_.insert(now.index, now);
            changed = true;
        }
        if (changed) raise(ArtboardChangedNotifierType);
    }
    // When the document has no current artboard, the last known index is kept and nothing is
    // raised.
    if (watchedArtboardTypes_.contains(CurrentArtboardChangedNotifierType)) {
        if (const zel::aip::Artboard* current = document->currentArtboard()) {
            const std::int32_t previous = currentArtboardIndex_;
            currentArtboardIndex_ = current->index();
            if (currentArtboardIndex_ != previous) raise(CurrentArtboardChangedNotifierType);
        }
    }
}

}  // namespace zel::core
