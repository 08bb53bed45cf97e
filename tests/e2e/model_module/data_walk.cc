// Dictionaries, arrays and entries: every typed value stored in the document's and an
// art's dictionary and read back, a nested dictionary and an array with every typed
// element, entries read by type, and the removals.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/art/UID.h"
#include "core/dictionary/Array.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Entry.h"
#include "core/document/CurrentDocument.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

namespace {

using zel::core::ai::Array;
using zel::core::ai::Dictionary;
using zel::core::ai::Entry;

// Each setter's bool is printed. "int" is written twice, first 42 and then 2^33 = 8589934592, to
// show whether a value wider than 32 bits is taken; if it is, readValues later sees that value
// instead of 42. A null uid skips setUID and prints 0 through the &&.
void storeValues(Dictionary& dictionary, const zel::core::Art& art) {
    std::unique_ptr<zel::core::UID> uid(art.uid());
    Line() << "stored int " << dictionary.setInteger("int", 42) << " too large "
           << dictionary.setInteger("int", std::int64_t{1} << 33) << " bool " << dictionary.setBool("bool", true)
           << " real " << dictionary.setReal("real", 2.5) << " string " << dictionary.setString("string", "Grüße")
           << " art " << dictionary.setArt("art", art) << " uid " << (uid != nullptr && dictionary.setUID("uid", *uid))
           << " refused key " << dictionary.setBool("-host", true);
}

// Reads back every key storeValues wrote. The outputs start at zero or empty, so a failed read
// prints those defaults next to its false flag.
void readValues(const Dictionary& dictionary, const zel::core::Art& art) {
    std::int64_t integer = 0;
    bool flag = false;
    double real = 0;
    std::string text;
    zel::core::UID uid;
    zel::core::Art stored;
    const bool gotInteger = dictionary.getInteger("int", integer);
    const bool gotFlag = dictionary.getBool("bool", flag);
    const bool gotReal = dictionary.getReal("real", real);
    const bool gotText = dictionary.getString("string", text);
    const bool gotUID = dictionary.getUID("uid", uid);
    const bool gotArt = dictionary.getArt("art", stored);
    note("read int " + number(gotInteger) + " " + number(static_cast<double>(integer)) + " bool " + number(gotFlag) +
         " " + number(flag) + " real " + number(gotReal) + " " + number(real) + " string " + number(gotText) + " \"" +
         text + "\" uid " + number(gotUID) + " \"" + uid.name() + "\" art " + number(gotArt) + " same " +
         number(gotArt && stored == art) + " wrong type " + number(dictionary.getBool("int", flag)));
    // The list adds "nested" and "list", which walkDictionary stores before calling here, and
    // "absent", which is never stored. Every typed accessor is tried on each entry, so the line
    // shows which reads each entry type accepts. text, uid and stored are reused from above and
    // may be overwritten.
    for (const char* key : {"int", "bool", "real", "string", "uid", "art", "nested", "list", "absent"}) {
        Entry entry;
        if (!dictionary.getEntry(key, entry)) {
            note(std::string("no entry ") + key);
            continue;
        }
        std::int64_t value = 0;
        Array array;
        Dictionary nested;
        note(std::string("entry ") + key + " type " + number(entry.type()) + " integer " +
             number(entry.integerValue(value)) + " array " + number(entry.arrayValue(array)) + " dictionary " +
             number(entry.dictionaryValue(nested)) + " string " + number(entry.stringValue(text)) + " uid " +
             number(entry.uidValue(uid)) + " art " + number(entry.artValue(stored)));
    }
}

// An array has no typed append: each element starts as an entry read out of a dictionary.
bool appendElement(Array& array) {
    Dictionary scratch;
    Entry element;
    // The && chain stops at the first failure, and in that case nothing is appended. A successful
    // append adds an integer 0 placeholder that filledArray later overwrites with a typed value.
    return scratch.setInteger("element", 0) && scratch.getEntry("element", element) && array.appendEntry(element);
}

Array filledArray(const zel::core::Art& art) {
    Array array;
    // Prints whether the array accepts a default-constructed Entry.
    Line() << "empty entry appended " << array.appendEntry(Entry());
    // Appends eight placeholders and ignores each result. If the empty entry above was refused,
    // they occupy indexes 0 to 7, and index 8, used by the last setter, is one past the end.
    for (int index = 0; index < 8; ++index) appendElement(array);
    std::unique_ptr<zel::core::UID> uid(art.uid());
    Dictionary inner;
    inner.setString("inner", "value");
    // After index 0 is set to 7, setInteger(0, 2^40) is tried on the same slot. If it succeeds,
    // walkArray then reads the larger value there.
    Line() << "array of " << array.size() << ": int " << array.setInteger(0, 7) << " bool " << array.setBool(1, true)
           << " real " << array.setReal(2, 0.5) << " string " << array.setString(3, "element") << " art "
           << array.setArt(4, art) << " uid " << (uid != nullptr && array.setUID(5, *uid)) << " dictionary "
           << array.setDictionary(6, inner) << " array " << array.setArray(7, Array()) << " too large "
           << array.setInteger(0, std::int64_t{1} << 40) << " past the end " << array.setBool(8, true);
    return array;
}

// Reads each slot with the type filledArray wrote there. Index -1 and getBool on the integer slot
// are the failing cases. The entry read from index 0 is kept for setEntry on the clone.
void walkArray(Array& array, const zel::core::Art& art) {
    std::int64_t integer = 0;
    bool flag = false;
    double real = 0;
    std::string text;
    zel::core::UID uid;
    zel::core::Art stored;
    Dictionary dictionary;
    Array nested;
    Entry entry;
    Line() << "array read: int " << array.getInteger(0, integer) << " " << integer << " bool " << array.getBool(1, flag)
           << " real " << array.getReal(2, real) << " string " << array.getString(3, text) << " \"" << text << "\" art "
           << (array.getArt(4, stored) && stored == art) << " uid " << array.getUID(5, uid) << " dictionary "
           << array.getDictionary(6, dictionary) << " array " << array.getArray(7, nested) << " entry "
           << array.getEntry(0, entry) << " outside " << array.getInteger(-1, integer) << " wrong type "
           << array.getBool(0, flag);
    // Every change that follows is made on the clone, and the original's size is printed last to
    // show whether the clone's clear left the original untouched. reorderEntries(1, 1) moves an
    // entry onto its own index.
    Array copy = array.clone();
    Line() << "clone size " << copy.size() << " reordered " << copy.reorderEntries(0, 3) << " same index "
           << copy.reorderEntries(1, 1) << " entry set " << copy.setEntry(1, entry) << " removed " << copy.remove(2)
           << " size " << copy.size() << " cleared " << copy.clear() << " size " << copy.size() << " original "
           << array.size();
}

// The order matters. The array is built and walked before it is stored under "list", and "nested"
// and "list" are stored before readValues, so its entry loop finds both keys.
void walkDictionary(Dictionary& dictionary, const zel::core::Art& art) {
    storeValues(dictionary, art);
    Dictionary nested;
    nested.setInteger("depth", 1);
    Array array = filledArray(art);
    walkArray(array, art);
    Line() << "nested stored " << dictionary.setDictionary("nested", nested) << " array stored "
           << dictionary.setArray("list", array);
    readValues(dictionary, art);
    Dictionary readNested;
    Array readArray;
    Line() << "nested read " << (dictionary.getDictionary("nested", readNested) && readNested == nested)
           << " array read " << dictionary.getArray("list", readArray) << " size " << readArray.size();
    Entry entry;
    // The "real" entry is copied under "copy" and then removed twice; the second remove is on a
    // key that is already gone. containsKey is checked after each step.
    Line() << "entry copied " << (dictionary.getEntry("real", entry) && dictionary.setEntry("copy", entry)) << " contains "
           << dictionary.containsKey("copy") << " removed " << dictionary.remove("copy") << " absent removed "
           << dictionary.remove("copy") << " contains " << dictionary.containsKey("copy");
}

}  // namespace

void walkDictionaries(const zel::core::Art& art) {
    zel::core::CurrentDocument* document = zel::core::Illustrator::instance()->currentDocument();
    // A missing document leaves documentDictionary null, which skips the whole document part of
    // the walk.
    std::unique_ptr<Dictionary> documentDictionary = document != nullptr ? document->dictionary() : nullptr;
    if (documentDictionary != nullptr) {
        walkDictionary(*documentDictionary, art);
        // Clearing empties the document dictionary, so it ends the walk empty rather than in its
        // earlier state.
        note("document dictionary cleared " + number(documentDictionary->clear()));
    }
    std::unique_ptr<Dictionary> artDictionary(art.dictionary());
    if (artDictionary != nullptr) {
        walkDictionary(*artDictionary, art);
        // The art's dictionary is fetched a second time and compared with the first. Unlike the
        // document dictionary, the art's dictionary is not cleared.
        std::unique_ptr<Dictionary> again(art.dictionary());
        note("art dictionary shared " + number(again != nullptr && *again == *artDictionary));
    }
}

}  // namespace modelwalk
