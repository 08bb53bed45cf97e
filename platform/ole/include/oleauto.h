// Automation's string and VARIANT helpers. Include <windows.h> first, as on Windows.
#pragma once
#include <oaidl.h>

extern "C" {

// A new BSTR holding a copy of the zero-terminated text; null for a null text.
BSTR WINAPI SysAllocString(const OLECHAR* psz);
// A new BSTR of `ui` units copied from `strIn` (zeros when it is null), zero-terminated.
BSTR WINAPI SysAllocStringLen(const OLECHAR* strIn, UINT ui);
// Frees a BSTR made by the functions above; null does nothing.
void WINAPI SysFreeString(BSTR bstrString);
// The length in units (0 for null).
UINT WINAPI SysStringLen(BSTR pbstr);

void WINAPI VariantInit(VARIANT* pvarg);
// Frees what the VARIANT owns (a BSTR, a reference) and leaves it empty.
HRESULT WINAPI VariantClear(VARIANT* pvarg);

}  // extern "C"
