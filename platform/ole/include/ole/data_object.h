// A data object over global memory blocks, one per clipboard format: what the class
// library's data sources and the drop hooks of the tests offer. Nothing here exists on Windows.
#pragma once
#include <windows.h>
#include <objidl.h>

namespace win32::detail {

// A new, empty data object with one reference. SetData (TYMED_HGLOBAL only) stores a
// block per format, taking it when fRelease is TRUE, else copying it; GetData hands out a
// copy of the block that the caller frees (ReleaseStgMedium).
IDataObject* createDataObject();

}  // namespace win32::detail
