// "AI Document Suite" 21: the current document, its file, modified flag and scale factor,
// its dictionary, and deselecting its art.
#include <sdk/ai_art.h>
#include <sdk/ai_document.h>

#include <aihost/application.h>
#include <aihost/dictionaries.h>
#include <aihost/documents.h>
#include <aihost/file_paths.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

// Null when no document is current or the current handle is not found.
HostDocument* current(HostCall& call) {
    Documents& documents = Documents::of(call.app());
    return documents.find(documents.current());
}

// A saved document's file is its full path; an unsaved one has a path of its name alone.
AIErr GetDocumentFileSpec(HostCall& call, AIFilePathRef file) {
    FilePaths& paths = FilePaths::of(call.app());
    // The file path object must already exist, because this only fills it in. It is checked before
    // the document, so a bad path gives kBadParameterErr even with no document.
    if (!paths.find(file)) return kBadParameterErr;
    const HostDocument* document = current(call);
    if (!document) return kNoDocumentErr;
    if (document->path.empty()) {
        paths.setNameOnly(file, document->name);
    } else {
        paths.setText(file, document->path);
    }
    // The reported string is whichever text was written into the path.
    call.outStr(document->path.empty() ? document->name : document->path);
    return kNoErr;
}

AIErr SetDocumentModified(HostCall& call, ASBoolean modified) {
    HostDocument* document = current(call);
    if (!document) return kNoDocumentErr;
    // Any nonzero ASBoolean counts as modified.
    document->modified = modified != 0;
    return kNoErr;
}

void deselect(Artwork& artwork, AIArtHandle handle) {
    // findArt's result is dereferenced without a check, so every handle reached from a layer's
    // group and its children has to be live art.
    HostArt& art = *artwork.findArt(handle);
    // Both selection bits are cleared together, and every other user attribute keeps its value.
    art.properties.userAttributes &= ~static_cast<std::uint32_t>(kArtSelected | kArtFullySelected);
    // Recurses depth-first through children, so nested art at any depth is deselected.
    for (const AIArtHandle child : art.children) deselect(artwork, child);
}

// Selection is not an edit: the modified flag stays.
AIErr DeselectAll(HostCall& call) {
    const HostDocument* document = current(call);
    if (!document) return kNoDocumentErr;
    Artwork& artwork = Documents::of(call.app()).artwork();
    // Each layer's top group is where the recursion starts. findLayer's result is used without a
    // check, so each layer the document lists has to exist in the artwork.
    for (const AILayerHandle layer : document->layers) deselect(artwork, artwork.findLayer(layer)->group);
    return kNoErr;
}

AIErr GetDocument(HostCall& call, AIDocumentHandle* document) {
    if (!document) return kBadParameterErr;
    *document = Documents::of(call.app()).current();
    call.outHandle(*document);
    // The out value is always written. With no document it holds the null current handle, and the
    // error is kNoDocumentErr.
    return *document ? kNoErr : kNoDocumentErr;
}

// A new reference of the current document's dictionary.
AIErr GetDictionary(HostCall& call, AIDictionaryRef* dictionary) {
    if (!dictionary) return kBadParameterErr;
    const AIDocumentHandle document = Documents::of(call.app()).current();
    if (!document) return kNoDocumentErr;
    Dictionaries& store = Dictionaries::of(call.app());
    *dictionary = store.documentDictionary(document);
    // A reference is added for the caller on every call, so each GetDictionary needs its own
    // Release.
    store.reference(*dictionary);
    call.outHandle(*dictionary);
    return kNoErr;
}

AIErr GetDocumentScale(HostCall& call, AIReal* scale) {
    const HostDocument* document = current(call);
    // The out pointer is checked before the document, so a null pointer gives kBadParameterErr
    // even with no document open.
    if (!scale) return kBadParameterErr;
    if (!document) return kNoDocumentErr;
    *scale = document->scale;
    call.outReal(*scale);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& documentSuite() {
    using T = AIDocumentSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIDocumentSuite, kAIDocumentSuiteVersion)
                                    .fn<&T::GetDocumentFileSpec, &GetDocumentFileSpec>(
                                        "GetDocumentFileSpec")
                                    .fn<&T::SetDocumentModified, &SetDocumentModified>("SetDocumentModified")
                                    .fn<&T::GetDocument, &GetDocument>("GetDocument")
                                    .fn<&T::GetDictionary, &GetDictionary>("GetDictionary")
                                    .fn<&T::DeselectAll, &DeselectAll>("DeselectAll")
                                    .fn<&T::GetDocumentScale, &GetDocumentScale>("GetDocumentScale")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
