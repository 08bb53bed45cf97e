/*
 * Wraps the "Prefs" object and also holds the root that contains it, which save writes whole. The
 * dictionary operations mirror PersistentDictionary's through the shared templates. A save raises
 * the count, checks that the node still hangs under the root, renders the text, sets aside a
 * damaged file, then writes the file and keeps the text for the next comparison.
 */
#include "zel_plat/Sources/prefs/Preferences.h"

#include <limits>

#include "zel_plat/Sources/files/Files.h"
#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"
#include "zel_plat/Sources/prefs/PersistentArray.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"
#include "zel_plat/Sources/prefs/PersistentWrapping.h"
#include "zel_plat/Sources/prefs/PreferenceFile.h"

namespace zel::plat {

using detail::memberOrAdded;
using detail::typedMember;

namespace {

const char kSaveCountKey[] = "SaveCount";

}  // namespace

Preferences::Preferences(json::Node* node, json::Node* root)
    : PersistentVersionedData(node, PersistentDataType::Preferences), root_(root) {
    // Runs after the base constructor has added the version members, so a fresh Prefs object ends
    // up with all three.
    addIfMissing(json::Node::createInteger(kSaveCountKey, 0));
}

Preferences::~Preferences() {
    // Drops the root reference taken over at construction; a null root is allowed.
    if (root_ != nullptr) root_->release();
}

bool Preferences::save(const std::string& path) {
    if (const json::HeldNode count{node_->member(kSaveCountKey)}) {
        const std::int64_t saved = saveCount();
        // The count saturates at the int64 maximum instead of wrapping, and it is raised before
        // any check, so a save that fails still counts.
        count->setInteger(saved < std::numeric_limits<std::int64_t>::max() ? saved + 1 : saved);
    }
    // parent gives a counted reference, which is held here; comparing it with root_ catches a
    // Prefs node that was removed or moved after construction.
    const json::HeldNode parent(node_->parent());
    if (root_ == nullptr || parent.get() != root_) return false;
    // The text is rendered into nextText_, reusing its memory, and the file is not touched until
    // the checks below pass.
    json::write(root_, 1, 0, nextText_);
    // A file that still holds this object's last saved text holds preferences: reading it
    // is enough, where finding out what another file holds takes parsing it.
    const bool ownText = !savedText_.empty() && preferenceFileHolds(path, savedText_);
    // With no saved text yet, or a file changed by something else, the file is checked and copied
    // aside if it holds no preferences; a failed copy stops the save before anything is
    // overwritten.
    if (!ownText && !keepUnreadablePreferenceFile(path)) return false;
    if (!writeFile(path, nextText_)) return false;
    // This runs only after a successful write, so savedText_ matches what this object last put on
    // disk.
    savedText_.swap(nextText_);
    return true;
}

std::int64_t Preferences::saveCount() const {
    const json::HeldNode count(node_->member(kSaveCountKey));
    return count ? count->integerValue() : 0;
}

bool Preferences::add(PersistentData* value) { return value != nullptr && node_->addMember(nodeOf(value)); }

PersistentData* Preferences::wrapMember(const std::string& key) const { return detail::wrapNode(node_->member(key)); }

// Unlike PersistentDictionary::remove, this takes the wrapper, not a key, and returns nothing to
// own.
bool Preferences::remove(PersistentData* value) { return value != nullptr && node_->removeMember(nodeOf(value)); }

PersistentArray* Preferences::getArray(const std::string& key) const { return typedMember<PersistentArray>(*this, key); }

PersistentArray* Preferences::getOrAddArray(const std::string& key, const PersistentValues* values) {
    return memberOrAdded<PersistentArray>(*this, key, values);
}

PersistentBool* Preferences::getBool(const std::string& key) const { return typedMember<PersistentBool>(*this, key); }

PersistentBool* Preferences::getOrAddBool(const std::string& key, bool value) {
    return memberOrAdded<PersistentBool>(*this, key, value);
}

PersistentDictionary* Preferences::getDictionary(const std::string& key) const { return typedMember<PersistentDictionary>(*this, key); }

PersistentDictionary* Preferences::getOrAddDictionary(const std::string& key, const PersistentValues* values) {
    return memberOrAdded<PersistentDictionary>(*this, key, values);
}

PersistentNumber* Preferences::getNumber(const std::string& key) const { return typedMember<PersistentNumber>(*this, key); }

PersistentNumber* Preferences::getOrAddInteger(const std::string& key, std::int64_t value) {
    return memberOrAdded<PersistentNumber>(*this, key, value);
}

PersistentNumber* Preferences::getOrAddReal(const std::string& key, double value) {
    return memberOrAdded<PersistentNumber>(*this, key, value);
}

PersistentString* Preferences::getString(const std::string& key) const { return typedMember<PersistentString>(*this, key); }

PersistentString* Preferences::getOrAddString(const std::string& key, const std::string& value) {
    return memberOrAdded<PersistentString>(*this, key, value);
}

}  // namespace zel::plat
