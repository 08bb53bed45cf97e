// The host's dictionaries, arrays and entries ("AI Dictionary Suite", "AI Dictionary
// Iterator Suite", "AI Array Suite", "AI Entry Suite"). Every open document has one
// dictionary and every art one, made when first asked for. Dictionaries and arrays stored
// in others are live references, not copies, and live as long as their document; every
// reference of them the host hands out is counted in the ledger (kinds "dictionary",
// "array") until given back. Entries are fresh values per request (kind "entry") and die
// with their last reference; iterators are counted too (kind "dict iterator"). When a
// document closes, the references into it still outstanding are dropped by the host.
// See host/HOST.md, "Dictionaries, arrays and entries".
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ai_dictionary.h>
#include <sdk/ai_entry.h>

#include <aihost/application.h>
#include <aihost/artwork.h>
#include <aihost/dictionary_spec.h>
#include <aihost/handles.h>

namespace aihost {

namespace ledger_kind {
constexpr std::string_view kDictionary = "dictionary";       // key: dictionary#<id>
constexpr std::string_view kArray = "array";                 // key: array#<id>
constexpr std::string_view kEntry = "entry";                 // key: entry#<id>
constexpr std::string_view kDictIterator = "dict iterator";  // key: dict-iterator#<id>
}  // namespace ledger_kind

// One typed value, as a dictionary or an array holds it.
struct HostValue {
    AIEntryType type = kIntegerType;
    std::int32_t integer = 0;
    bool boolean = false;
    AIReal real = 0;
    std::string text;  // C string, Unicode string (UTF-8), binary bytes
    AIUIDRef uid = nullptr;  // UID and UID-reference entries
    AIDictionaryRef dictionary = nullptr;
    AIArrayRef array = nullptr;
    AIPatternHandle pattern = nullptr;  // pattern, symbol and brush entries
    AIArtStyleHandle artStyle = nullptr;  // art style entries
};

struct HostDictionary {
    AIDocumentHandle document = nullptr;
    std::map<std::string, HostValue> entries;  // bytewise key order
};

struct HostArray {
    AIDocumentHandle document = nullptr;
    std::vector<HostValue> entries;
};

struct HostEntry {
    AIDocumentHandle document = nullptr;
    HostValue value;
};

struct HostDictIterator {
    AIDocumentHandle document = nullptr;
    AIDictionaryRef dictionary = nullptr;
    std::string key;  // the current key
    bool atEnd = true;
};

class Dictionaries : public Application::Component {
public:
    explicit Dictionaries(Application& app) : app_(app) {}
    static Dictionaries& of(Application& app) { return app.component<Dictionaries>(); }

    // New objects of a document (no reference handed out).
    AIDictionaryRef newDictionary(AIDocumentHandle document);
    AIArrayRef newArray(AIDocumentHandle document);
    // A new entry with one counted reference.
    AIEntryRef newEntry(AIDocumentHandle document, HostValue value);

    HostDictionary* findDictionary(AIDictionaryRef ref) { return dictionaries_.find(ref); }
    HostArray* findArray(AIArrayRef ref) { return arrays_.find(ref); }
    HostEntry* findEntry(AIEntryRef ref) { return entries_.find(ref); }
    HostDictIterator* findIterator(AIDictionaryIterator ref) { return iterators_.find(ref); }

    // One more counted reference of a live object.
    void reference(AIDictionaryRef ref);
    void reference(AIArrayRef ref);
    void reference(AIEntryRef ref);
    // Takes one reference back; false when none is outstanding. An entry dies with its last.
    bool release(AIDictionaryRef ref);
    bool release(AIArrayRef ref);
    bool release(AIEntryRef ref);

    // A counted iterator at the first key of a live dictionary.
    AIDictionaryIterator begin(AIDictionaryRef dictionary);
    bool releaseIterator(AIDictionaryIterator ref);
    // Moves to the first key after the current one (the current may have been deleted).
    void next(HostDictIterator& iterator);

    // Keys: one per text, for the application's life.
    AIDictKey key(const char* text);
    const std::string* keyText(AIDictKey key) { return keys_.find(key); }

    // The document's dictionary and an art's, made empty when first asked for (no reference).
    AIDictionaryRef documentDictionary(AIDocumentHandle document);
    AIDictionaryRef artDictionary(AIArtHandle art, AIDocumentHandle document);

    // The dictionaries of a document just opened: its own and its art's, as its art was made.
    void load(AIDocumentHandle document, const DictionarySpec& dictionary, const ArtDictionaries& art);
    // The document's and its art's dictionaries back into its description.
    void save(AIDocumentHandle document, DocumentSpec& spec);
    // An art's dictionary as its document's file keeps it; empty when it has none.
    DictionarySpec artDictionarySpec(AIArtHandle art);

    // Whether storing `target` (a dictionary or an array) inside `container` would make it
    // hold itself: the host refuses such a store.
    bool wouldCycle(const void* container, const void* target);
    // A C string the host hands out: it stays valid for the application's life.
    const char* keep(const std::string& text) { return kept_.insert(text).first->c_str(); }

    // Marks the document of an edit modified.
    void edited(AIDocumentHandle document);

    void documentClosing(AIDocumentHandle document) override;

private:
    HostValue valueOf(AIDocumentHandle document, const EntrySpec& spec, const std::map<std::array<std::uint8_t, 16>, AIArtHandle>& byUuid);
    EntrySpec specOf(const HostValue& value);
    // Whether a document file can keep the value: the art a UID names and the named art
    // style an entry names still live.
    bool writable(const HostValue& value);
    AIDictionaryRef dictionaryFrom(AIDocumentHandle document, const DictionarySpec& spec,
                                   const std::map<std::array<std::uint8_t, 16>, AIArtHandle>& byUuid);
    DictionarySpec dictionarySpec(AIDictionaryRef ref);
    template <class H, class T>
    void drop(HandleTable<T>& table, std::string_view kind, AIDocumentHandle document);

    Application& app_;
    HandleTable<HostDictionary> dictionaries_{"dictionary"};
    HandleTable<HostArray> arrays_{"array"};
    HandleTable<HostEntry> entries_{"entry"};
    HandleTable<HostDictIterator> iterators_{"dict-iterator"};
    HandleTable<std::string> keys_{"dict-key"};
    std::map<std::string, AIDictKey> keyByText_;
    std::map<AIDocumentHandle, AIDictionaryRef> documentDictionaries_;
    std::map<AIArtHandle, AIDictionaryRef> artDictionaries_;
    std::set<std::string> kept_;
};

}  // namespace aihost
