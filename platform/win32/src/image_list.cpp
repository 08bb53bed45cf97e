// Image lists: handles, image counts and the drag calls, recorded for tests; nothing is
// drawn. One drag at a time, as on Windows.
#include <commctrl.h>
#include <win32/testing_image_list.h>

#include <map>
#include <mutex>
#include <sstream>

namespace {

// One entry per live list; the creation number is what the call record shows.
struct List {
    int number = 0;  // creation order, for the record
    int images = 0;
};

// The live lists, a creation counter that is never reset, the text record of every call, and the
// single list being dragged, all guarded by the one mutex.
struct ImageLists {
    std::mutex mutex;
    std::map<HIMAGELIST, List> live;
    int created = 0;
    std::vector<std::string> calls;
    HIMAGELIST dragging = nullptr;
};

// Never destroyed: lists may be released after static destructors.
ImageLists& lists() {
    static ImageLists* l = new ImageLists;
    return *l;
}

using Guard = std::lock_guard<std::mutex>;

// An unknown or destroyed handle is recorded as "dead", so stale use shows up in the call record.
std::string name(const ImageLists& all, HIMAGELIST h) {
    const auto it = all.live.find(h);
    return it == all.live.end() ? "dead" : "il#" + std::to_string(it->second.number);
}

// The record tells only the desktop from any other window.
std::string windowName(HWND h) { return h == GetDesktopWindow() ? "desktop" : "window"; }

std::string point(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

}  // namespace

extern "C" {

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow) {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    if (cx <= 0 || cy <= 0) {
        all.calls.push_back("ImageList_Create " + std::to_string(cx) + "x" + std::to_string(cy) + " -> null");
        return nullptr;
    }
    // The first list is number 1. Handles are built from the creation number, so no two lists
    // share one even after destruction.
    const int number = ++all.created;
    // Handles are numbers, never pointers, so a stale one is only ever "dead".
    const auto h = reinterpret_cast<HIMAGELIST>(static_cast<std::uintptr_t>(0x4C000000 + number));
    all.live[h] = List{number, 0};
    std::ostringstream line;
    line << "ImageList_Create " << cx << "x" << cy << " 0x" << std::hex << flags << std::dec << " " << cInitial << " "
         << cGrow << " -> il#" << number;
    all.calls.push_back(line.str());
    return h;
}

BOOL WINAPI ImageList_Destroy(HIMAGELIST himl) {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    all.calls.push_back("ImageList_Destroy " + name(all, himl));
    if (all.dragging == himl) all.dragging = nullptr;
    // The call is recorded even for an unknown handle, which returns FALSE. Destroying the list
    // being dragged ends the drag.
    return all.live.erase(himl) ? TRUE : FALSE;
}

int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP) {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    const auto it = all.live.find(himl);
    // The new index is the count before the add, so the first image is 0. A dead list or a null
    // bitmap gives -1 and adds nothing, but the call is still recorded.
    const int index = it != all.live.end() && hbmImage ? it->second.images++ : -1;
    all.calls.push_back("ImageList_Add " + name(all, himl) + " -> " + std::to_string(index));
    return index;
}

int WINAPI ImageList_GetImageCount(HIMAGELIST himl) {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    const auto it = all.live.find(himl);
    return it == all.live.end() ? 0 : it->second.images;
}

BOOL WINAPI ImageList_BeginDrag(HIMAGELIST himlTrack, int iTrack, int dxHotspot, int dyHotspot) {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    // The call is recorded before it is checked, so a refused drag, with a dead list or an index
    // outside 0 to the image count, still appears in the record.
    all.calls.push_back("ImageList_BeginDrag " + name(all, himlTrack) + " " + std::to_string(iTrack) + " " +
                        point(dxHotspot, dyHotspot));
    const auto it = all.live.find(himlTrack);
    if (it == all.live.end() || iTrack < 0 || iTrack >= it->second.images) return FALSE;
    all.dragging = himlTrack;
    return TRUE;
}

// The drag calls after BeginDrag only record themselves and report whether a drag has begun.
BOOL WINAPI ImageList_DragEnter(HWND hwndLock, int x, int y) {
    const std::string window = windowName(hwndLock);
    ImageLists& all = lists();
    Guard guard(all.mutex);
    all.calls.push_back("ImageList_DragEnter " + window + " " + point(x, y));
    return all.dragging != nullptr;
}

BOOL WINAPI ImageList_DragMove(int x, int y) {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    all.calls.push_back("ImageList_DragMove " + point(x, y));
    return all.dragging != nullptr;
}

BOOL WINAPI ImageList_DragLeave(HWND hwndLock) {
    const std::string window = windowName(hwndLock);
    ImageLists& all = lists();
    Guard guard(all.mutex);
    all.calls.push_back("ImageList_DragLeave " + window);
    return all.dragging != nullptr;
}

// Clears the drag whether or not one was in progress.
void WINAPI ImageList_EndDrag(void) {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    all.calls.push_back("ImageList_EndDrag");
    all.dragging = nullptr;
}

}  // extern "C"

namespace win32::testing {

// Returns a copy taken under the lock, so the caller can read it while other threads keep
// recording.
std::vector<std::string> imageListCalls() {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    return all.calls;
}

void clearImageListCalls() {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    all.calls.clear();
}

int liveImageLists() {
    ImageLists& all = lists();
    Guard guard(all.mutex);
    return static_cast<int>(all.live.size());
}

}  // namespace win32::testing
