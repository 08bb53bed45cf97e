// The preference file on disk. It is written in text mode, which turns each LF of the
// pretty text into CR LF (so each line end reaches the disk as CR CR LF); it is read back
// as bytes with exactly that translation undone, so strings holding CR or LF survive. A
// file that holds no preferences is kept as "<name>.bad" (a later one as "<name>.bad.1" and
// so on, up to "<name>.bad.9") before a save replaces it.
#pragma once
#include <string>

#include "core/json/Node.h"

namespace zel::plat {

// The text that was written to the file: its bytes with every CR LF turned back into LF.
// False when the file cannot be read.
bool readPreferenceText(const std::string& path, std::string& text);

// True when the file can be read and its text, as readPreferenceText gives it, is `text`;
// read a block at a time, so that a large file costs no copy of its own size.
bool preferenceFileHolds(const std::string& path, const std::string& text);

// The root of a preference text: an object whose member "Prefs" is an object, with count
// 1 for the caller; null for any other text.
json::Node* parsePreferenceRoot(const std::string& text);

// The root the preferences start from: the file's, or a new object holding an empty
// "Prefs" when the file is missing, blank or holds no preferences.
json::Node* loadPreferenceRoot(const std::string& path);

// Keeps the bytes of a file that holds no preferences under the first free name of
// "<path>.bad", "<path>.bad.1" … "<path>.bad.9", so that a save over it loses nothing, nor
// any copy kept before. True when there is nothing to keep (no file, a blank one, or one
// that holds preferences), when a copy already holds these bytes or when they have been
// kept; false when every name is taken or the copy cannot be written.
bool keepUnreadablePreferenceFile(const std::string& path);

}  // namespace zel::plat
