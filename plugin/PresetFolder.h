// The preset files in the presets folder (`gKrvGlobals.presetsPath`): listing and reading them,
// writing one, asking before a file of that name is replaced, and renaming one.
#pragma once

#include <string>
#include <vector>

#include "plugin/Preset.h"

namespace tag {

// A preset as read from the folder, with the file it came from: renaming and deleting act
// on that file, whatever name its text gives the preset.
struct ListedPreset {
    Preset preset;
    std::string file;
};

// False for a name that would leave the presets folder or that file names refuse: empty
// after trimming, "." or "..", holding a path separator, a drive or stream colon, a wildcard,
// a quote, an angle bracket, a bar or a control character, longer than 120 bytes, or a name
// the product's platform keeps for a device (CON, PRN, AUX, NUL, COM and LPT with a digit or
// a superscript 1 to 3, in any case, with anything after a dot).
bool isUsablePresetName(const std::string& name);

// The folder's preset files in the order of the listing; writes the default preset when
// the folder holds none. A file over 1 MiB is left out unread (and left on disk). False, with `presets` emptied, when no presets folder can be found
// or listed.
bool loadPresets(std::vector<ListedPreset>& presets);

// True when the file `presetsPath\<name>.Plaqet.pset` was written. False without writing
// when the folder is gone, the name is not usable or the user would not replace an
// existing file; nothing is shown for a failed write.
bool savePreset(const Preset& preset);

// Saves `renamed`, the listed preset under its new name, and recycles the old file once the
// new one is written. A name that differs from the file's in the case of letters only names
// the same file on the product's file system, which ignores case: that file is rewritten in
// place, asking nothing. False, with nothing changed, as `savePreset` says.
bool renamePreset(const ListedPreset& listed, const Preset& renamed);

}  // namespace tag
