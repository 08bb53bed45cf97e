// The UIDs and UIDREFs of art; see aihost/uids.h.
#include <aihost/uids.h>

#include <vector>

#include <aihost/documents.h>

namespace aihost {

// Returns null for art missing from the artwork. An existing UID is reused, so each art has at
// most one. With create false it only looks one up.
AIUIDRef Uids::uidOf(AIArtHandle art, bool create) {
    const HostArt* a = Documents::of(app_).artwork().findArt(art);
    if (!a) return nullptr;
    if (const auto it = byArt_.find(art); it != byArt_.end()) return it->second;
    if (!create) return nullptr;
    const AIUIDRef uid = uids_.add<AIUIDRef>(HostUid{art, a->document});
    byArt_.emplace(art, uid);
    return uid;
}

// Requires a live uid, because find's result is used without a check. The ledger entry names the
// art the UID belongs to.
void Uids::reference(AIUIDRef uid) {
    app_.ledger().add(ledger_kind::kUid, handles::label(uid), handles::label(uids_.find(uid)->art));
}

// Short-circuits: the ledger is asked only for a live uid, and the result is true only if it held
// an entry.
bool Uids::release(AIUIDRef uid) {
    return uids_.contains(uid) && app_.ledger().remove(ledger_kind::kUid, handles::label(uid));
}

// Gives null when the UID is gone or its art has left the artwork; the UID itself stays live.
AIArtHandle Uids::artOf(AIUIDRef uid) {
    const HostUid* u = uids_.find(uid);
    return u && Documents::of(app_).artwork().findArt(u->art) ? u->art : nullptr;
}

// Carries a UID over from one art handle to another, and does nothing when from has none. A UID
// that to already had loses its byArt_ entry.
void Uids::moveUid(AIArtHandle from, AIArtHandle to) {
    const auto it = byArt_.find(from);
    if (it == byArt_.end()) return;
    const AIUIDRef uid = it->second;
    byArt_.erase(it);
    uids_.find(uid)->art = to;
    byArt_[to] = uid;
}

// The ref records the UID's document at creation, and each ref adds its own ledger entry.
AIUIDREFRef Uids::newRef(AIUIDRef uid) {
    const HostUid& u = *uids_.find(uid);
    const AIUIDREFRef ref = refs_.add<AIUIDREFRef>(HostUidRef{uid, u.document});
    app_.ledger().add(ledger_kind::kUidRef, handles::label(ref), handles::label(uid));
    return ref;
}

// The ledger is touched only when the ref was live.
bool Uids::releaseRef(AIUIDREFRef ref) {
    if (!refs_.remove(ref)) return false;
    app_.ledger().remove(ledger_kind::kUidRef, handles::label(ref));
    return true;
}

// Handles are collected first and removed afterwards, so the tables are not changed while live()
// is being walked. Refs are dropped before UIDs, and each drop is recorded with dropAtClose.
void Uids::documentClosing(AIDocumentHandle document) {
    std::vector<AIUIDREFRef> refs;
    for (const auto& [id, ref] : refs_.live())
        if (ref.document == document) refs.push_back(refs_.handleOf<AIUIDREFRef>(id));
    for (const AIUIDREFRef ref : refs) {
        app_.dropAtClose(ledger_kind::kUidRef, handles::label(ref), document);
        refs_.remove(ref);
    }
    std::vector<AIUIDRef> uids;
    for (const auto& [id, uid] : uids_.live())
        if (uid.document == document) uids.push_back(uids_.handleOf<AIUIDRef>(id));
    for (const AIUIDRef uid : uids) {
        app_.dropAtClose(ledger_kind::kUid, handles::label(uid), document);
        byArt_.erase(uids_.find(uid)->art);
        uids_.remove(uid);
    }
}

}  // namespace aihost
