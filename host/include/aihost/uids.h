// UIDs and UIDREFs of art ("AI UID Suite", "AI UIDREF Suite", "AI UID Utils Suite"). An
// art has at most one UID, made when first asked for with creation; every reference of it
// the host hands out is counted in the ledger (kind "uid", key uid#<id>) until given back.
// A UIDREF is a fresh counted object per request (kind "uidref"). The name of an art lives
// in its art record (HostArt::properties.storedName), which the UID reads and writes. When
// a document closes, the references into it still outstanding are dropped by the host.
// See host/HOST.md, "UIDs and art names".
#pragma once
#include <string_view>
#include <unordered_map>

#include <sdk/ai_handles.h>
#include <sdk/ai_uid.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

namespace ledger_kind {
constexpr std::string_view kUid = "uid";        // key: uid#<id>
constexpr std::string_view kUidRef = "uidref";  // key: uidref#<id>
}  // namespace ledger_kind

struct HostUid {
    AIArtHandle art = nullptr;  // the art it names; dead once that art is gone
    AIDocumentHandle document = nullptr;
};

struct HostUidRef {
    AIUIDRef uid = nullptr;
    AIDocumentHandle document = nullptr;
};

class Uids : public Application::Component {
public:
    explicit Uids(Application& app) : app_(app) {}
    static Uids& of(Application& app) { return app.component<Uids>(); }

    // The UID of a live art: the one it has, or (with `create`) a new one; null otherwise.
    // Hands out no reference: see reference().
    AIUIDRef uidOf(AIArtHandle art, bool create);
    // One more counted reference of a live UID.
    void reference(AIUIDRef uid);
    // Takes one reference back; false when none is outstanding (or the UID is unknown).
    bool release(AIUIDRef uid);
    HostUid* find(AIUIDRef uid) { return uids_.find(uid); }
    // The live art a UID names, or null (the art is gone, or the UID unknown).
    AIArtHandle artOf(AIUIDRef uid);
    // Expanding art hands its UID on to the result: the UID names `to` from now on.
    void moveUid(AIArtHandle from, AIArtHandle to);

    // A new counted UIDREF of a live UID.
    AIUIDREFRef newRef(AIUIDRef uid);
    HostUidRef* findRef(AIUIDREFRef ref) { return refs_.find(ref); }
    bool releaseRef(AIUIDREFRef ref);

    void documentClosing(AIDocumentHandle document) override;

private:
    Application& app_;
    HandleTable<HostUid> uids_{"uid"};
    HandleTable<HostUidRef> refs_{"uidref"};
    std::unordered_map<AIArtHandle, AIUIDRef> byArt_;  // asked on every GetArtUID
};

}  // namespace aihost
