// The text of a preset file: a header line ("Plaqet", TAB, format version) and 26 lines of
// label, TAB and value, LF between lines and none after the last (written through the
// text-mode writer, so CR LF on disk).
#pragma once

#include <string>

#include "plugin/Preset.h"

namespace tag {

inline constexpr char kPresetFileExtension[] = ".Plaqet.pset";

// Text values are written as they are, but for TAB, CR and LF, which become spaces: one of
// them would end the value and start a line or field of its own.
std::string formatPreset(Preset preset);

// Never fails: lines it does not know are ignored and fields no line sets keep the default
// preset's values. A text of one line is a bare name: a preset of that name holding the
// current settings (`gKrvGlobals`).
Preset parsePreset(std::string text);

// `folder` + "\" + `name` + ".Plaqet.pset".
std::string presetFilePath(const std::string& folder, const std::string& name);

}  // namespace tag
