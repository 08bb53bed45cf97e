// Making COM objects by class identifier. Include <windows.h> first, as on Windows.
#pragma once
#include <objidl.h>

enum CLSCTX { CLSCTX_INPROC_SERVER = 0x1, CLSCTX_INPROC_HANDLER = 0x2, CLSCTX_LOCAL_SERVER = 0x4 };

#ifndef REGDB_E_CLASSNOTREG
#define REGDB_E_CLASSNOTREG _HRESULT_TYPEDEF_(0x80040154L)
#endif
#ifndef CLASS_E_NOAGGREGATION
#define CLASS_E_NOAGGREGATION _HRESULT_TYPEDEF_(0x80040110L)
#endif

extern "C" {

// A new object of the class, asked for the interface. Only the classes this system
// provides in-process can be made (see the manifest).
HRESULT WINAPI CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv);

// The task allocator: memory that one side allocates and the other frees (strings that
// COM objects hand out).
LPVOID WINAPI CoTaskMemAlloc(SIZE_T cb);
void WINAPI CoTaskMemFree(LPVOID pv);

}  // extern "C"
