// Pictures of the plug-ins' windows as the user sees them, for the aihost tool's --snap.
#pragma once
#include <string>
#include <vector>

namespace aihost {

// Writes DIR/NAME-<title>.png for every visible top-level window that no visible window
// owns (panel frames, floating dialogs; owned pop-ups such as tooltips and open lists
// appear in their owner's picture), in z-order from the top. The folder is made when
// missing. Returns the files written; throws std::invalid_argument when one cannot be.
std::vector<std::string> snapWindows(const std::string& dir, const std::string& name);

// Writes DIR/NAME-screen.png: every visible top-level window in z-order on the desktop,
// cropped to their union, so pop-ups show over the windows they lie on. The folder is made
// when missing. Returns the file; throws std::invalid_argument when it cannot be written.
std::string snapScreen(const std::string& dir, const std::string& name);

// The part of a window title that goes into a file name: path separators and control
// characters become '_', and an empty title is "untitled".
std::string titleForFileName(const std::string& title);

}  // namespace aihost
