// The art-change notification: the UUID lists the host sent, matched against the art of
// the current document.
#include <memory>
#include <string>
#include <vector>

#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/document/CurrentDocument.h"
#include "core/events/Notification.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

// Takes the notification the host sent. A null one, one that is not an
// ArtObjectsChangedNotification, or one whose type() is zero is only noted, and nothing is
// counted.
void walkArtChange(const zel::core::Notification* notification) {
    const auto* change = dynamic_cast<const zel::core::ArtObjectsChangedNotification*>(notification);
    if (change == nullptr || change->type() == 0) return note("art changed without lists");
    std::size_t known = 0;
    zel::core::CurrentDocument* document = zel::core::Illustrator::instance()->currentDocument();
    if (document != nullptr) {
        // Matches every art of the current document against the inserted and modified lists, but
        // not against the removed list. Each matching pair adds one, so an art named once in
        // inserted and once in modified counts twice.
        for (const auto& art : document->artOfTypes(-1)) {
            const std::string uuid = art->uuid();
            for (const auto* list : {&change->insertedUUIDs(), &change->modifiedUUIDs()}) {
                // The bool comparison adds 0 or 1. For example, uuid "a" with inserted {"a"} and
                // modified {"a","a"} adds 3.
                for (const std::string& changed : *list) known += changed == uuid;
            }
        }
    }
    note("art changed: inserted " + number(static_cast<double>(change->insertedUUIDs().size())) + " removed " +
         number(static_cast<double>(change->removedUUIDs().size())) + " modified " +
         number(static_cast<double>(change->modifiedUUIDs().size())) + ", in the document " +
         number(static_cast<double>(known)));
}

}  // namespace modelwalk
