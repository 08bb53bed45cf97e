// Test hooks of the win32 stand-in: the record of image list calls. Image lists draw
// nothing here; a test reads what was asked of them. Nothing here exists on Windows.
//
// One line per call, in call order; lists are named by creation order ("il#1"):
//     ImageList_Create 120x17 0x18 1 0 -> il#1
//     ImageList_Add il#1 -> 0
//     ImageList_BeginDrag il#1 0 (8,8)
//     ImageList_DragEnter desktop (310,240)
//     ImageList_DragMove (312,250)
//     ImageList_DragLeave desktop
//     ImageList_EndDrag
//     ImageList_Destroy il#1
#pragma once

#include <string>
#include <vector>

namespace win32::testing {

std::vector<std::string> imageListCalls();
void clearImageListCalls();
// Image lists made and not yet destroyed.
int liveImageLists();

}  // namespace win32::testing
