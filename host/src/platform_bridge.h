// The host's use of the win32 stand-in: modules, their resources and the message loop.
// Kept in one place so the rest of the host needs no <windows.h>.
#pragma once
#include <cstdint>
#include <string>

namespace aihost::platform {

// LoadLibraryW of a UTF-8 path; null with *error set when it fails.
void* loadModule(const std::string& path, std::string* error);
// GetProcAddress; null when the module has no such export.
void* findProc(void* module, const char* name);
// FindResourceW/LoadResource/LockResource/SizeofResource of a resource with a string type
// and a numeric id; false when the module has none.
bool readResource(void* module, const char* type, unsigned id, std::string* data);
// The same for a resource with a string name.
bool readResource(void* module, const char* type, const std::string& name, std::string* data);
void freeModule(void* module);

// PeekMessageW(PM_REMOVE)/TranslateMessage/DispatchMessageW until the queue is empty or
// `limit` messages were dispatched; *quit is set when WM_QUIT was taken off the queue.
int pumpMessages(int limit, bool* quit);

// The clock's tick count in milliseconds (GetTickCount64).
std::uint64_t tickCount();
// Switches the stand-in clock to manual at its current time when it follows real time.
void useManualClock();
// Lets `milliseconds` pass on the manual clock, dispatching the thread's messages and
// Windows timers as they fall due; returns how many messages were dispatched.
int runMessagesFor(std::int64_t milliseconds);

}  // namespace aihost::platform
