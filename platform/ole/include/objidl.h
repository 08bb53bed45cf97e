// COM's base interface and byte streams, with the stream over a global memory block.
// Include <windows.h> first, as on Windows.
#pragma once
#include <windows.h>

#include <cstring>

// A 128-bit identifier laid out as 4 + 2 + 2 + 8 bytes, 16 in all with no padding between fields.
// That layout is what lets operator== below compare two ids with a single memcmp.
typedef struct _GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
} GUID;
// Interface ids and class ids are the same struct. The REF forms pass them by const reference, so
// QueryInterface and the comparisons below take them without a copy.
typedef GUID IID;
typedef GUID CLSID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;

// Two ids are equal only when all 16 bytes match. IsEqualGUID and IsEqualIID are other spellings
// of this same test.
inline bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool IsEqualGUID(const GUID& a, const GUID& b) { return a == b; }
#define IsEqualIID(a, b) IsEqualGUID(a, b)

#define STDMETHODCALLTYPE
// OLE strings are UTF-16 code units, so lengths given in units are half the byte size; BSTR's
// prefix, for example, holds bytes.
typedef WCHAR OLECHAR;
typedef OLECHAR* LPOLESTR;

#ifndef STG_E_INVALIDPOINTER
// Each code sits under a guard so that a <windows.h> which already defines it keeps its own
// definition instead of getting a redefined macro.
#define STG_E_INVALIDPOINTER _HRESULT_TYPEDEF_(0x80030009L)
#endif
#ifndef STG_E_INVALIDFUNCTION
#define STG_E_INVALIDFUNCTION _HRESULT_TYPEDEF_(0x80030001L)
#endif

// Every pointer that QueryInterface hands out carries a reference, and the receiver gives it back
// with Release. AddRef and Release answer the count that is left.
struct IUnknown {
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
    // Being protected and non-virtual, this destructor cannot be reached through an interface
    // pointer. ComObject adds the virtual destructor that its delete this runs.
    ~IUnknown() = default;  // objects end through Release
};

// Read and Write move up to cb bytes and report through the last argument how many actually moved.
struct ISequentialStream : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* pcbRead) = 0;
    virtual HRESULT STDMETHODCALLTYPE Write(const void* pv, ULONG cb, ULONG* pcbWritten) = 0;

protected:
    ~ISequentialStream() = default;
};

// The origins for Seek's dwOrigin: the offset counts from the start, from the current position or
// from the end.
typedef enum tagSTREAM_SEEK { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 } STREAM_SEEK;

// What Stat fills. A name in pwcsName comes from the task allocator, and the caller frees it with
// CoTaskMemFree.
typedef struct tagSTATSTG {
    LPOLESTR pwcsName;
    DWORD type;
    ULARGE_INTEGER cbSize;
    FILETIME mtime;
    FILETIME ctime;
    FILETIME atime;
    DWORD grfMode;
    DWORD grfLocksSupported;
    CLSID clsid;
    DWORD grfStateBits;
    DWORD reserved;
} STATSTG;

// Adds a position and a size to the sequential stream. CreateStreamOnHGlobal below hands out one
// over a global memory block.
struct IStream : ISequentialStream {
    virtual HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER libNewSize) = 0;
    virtual HRESULT STDMETHODCALLTYPE CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                                             ULARGE_INTEGER* pcbWritten) = 0;
    virtual HRESULT STDMETHODCALLTYPE Commit(DWORD grfCommitFlags) = 0;
    virtual HRESULT STDMETHODCALLTYPE Revert() = 0;
    virtual HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType) = 0;
    virtual HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType) = 0;
    virtual HRESULT STDMETHODCALLTYPE Stat(STATSTG* pstatstg, DWORD grfStatFlag) = 0;
    virtual HRESULT STDMETHODCALLTYPE Clone(IStream** ppstm) = 0;

protected:
    ~IStream() = default;
};

// ---- Data objects: data offered in clipboard formats (drag and drop) ----
typedef LONG SCODE;
// The number a data object keys its blocks by; GlobalDataObject keeps one block per value.
typedef WORD CLIPFORMAT;

#ifndef DV_E_FORMATETC
#define DV_E_FORMATETC _HRESULT_TYPEDEF_(0x80040064L)
#endif
#ifndef DV_E_TYMED
#define DV_E_TYMED _HRESULT_TYPEDEF_(0x80040069L)
#endif
#ifndef OLE_E_ADVISENOTSUPPORTED
#define OLE_E_ADVISENOTSUPPORTED _HRESULT_TYPEDEF_(0x80040003L)
#endif

// How a medium carries the data; only global memory is modelled.
typedef enum tagTYMED { TYMED_NULL = 0, TYMED_HGLOBAL = 1 } TYMED;

// Declared only so that FORMATETC can point at one; the data object here never reads ptd.
struct tagDVTARGETDEVICE;

// A request for data. cfFormat picks the block, and tymed is a bit mask of acceptable media that
// GlobalDataObject tests for TYMED_HGLOBAL; dwAspect and lindex are carried along but not checked
// there.
typedef struct tagFORMATETC {
    CLIPFORMAT cfFormat;
    struct tagDVTARGETDEVICE* ptd;
    DWORD dwAspect;
    LONG lindex;
    DWORD tymed;
} FORMATETC, *LPFORMATETC;

// The medium handed over. tymed says which union member is valid, and a non-null pUnkForRelease is
// released by ReleaseStgMedium in place of freeing the block.
typedef struct tagSTGMEDIUM {
    DWORD tymed;
    union {
        HGLOBAL hGlobal;
        LPOLESTR lpszFileName;
        IStream* pstm;
    };
    IUnknown* pUnkForRelease;
} STGMEDIUM, *LPSTGMEDIUM;

// Format enumerators and advise sinks: nothing here lists formats or advises, so they stay incomplete.
struct IEnumFORMATETC;
struct IEnumSTATDATA;
struct IAdviseSink;

// GetData fills a medium that the caller then owns and frees with ReleaseStgMedium. QueryGetData
// only answers whether GetData would find the format and the medium.
struct IDataObject : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* pformatetc, STGMEDIUM* pmedium) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pformatetc) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* pformatectIn, FORMATETC* pformatetcOut) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetData(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease) = 0;
    virtual HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc) = 0;
    virtual HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* pformatetc, DWORD advf, IAdviseSink* pAdvSink,
                                              DWORD* pdwConnection) = 0;
    virtual HRESULT STDMETHODCALLTYPE DUnadvise(DWORD dwConnection) = 0;
    virtual HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** ppenumAdvise) = 0;

protected:
    ~IDataObject() = default;
};
typedef IDataObject* LPDATAOBJECT;

extern "C" {

// Each id is defined in the source file that implements its interface; IID_IDataObject, for
// example, is in data_object.cpp.
extern const IID IID_IDataObject;
extern const IID IID_IUnknown;
extern const IID IID_ISequentialStream;
extern const IID IID_IStream;

// With fDeleteOnRelease TRUE, the block is freed when the stream's last reference goes.
HRESULT WINAPI CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL fDeleteOnRelease, IStream** ppstm);

}  // extern "C"
