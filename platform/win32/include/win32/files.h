// Files, folders, access tokens and security descriptors, the shell's folders and its
// file operation, and the C runtime's file functions of the stand-in; included at the
// end of <windows.h>. See platform/win32/MANIFEST.md for what each function does here.
//
// Paths may use `\` or `/`; both name the POSIX separator. Folders the stand-in hands out
// are POSIX paths.
#pragma once

#include <windows.h>

#include <cstdio>

// ---------------------------------------------------------------------------
// Types
// ---------------------------------------------------------------------------
typedef HANDLE* PHANDLE;
typedef ULONG* PULONG;
typedef HANDLE HLOCAL;
typedef WORD FILEOP_FLAGS;
typedef PVOID PSID;
typedef PVOID PSECURITY_DESCRIPTOR;
typedef const WCHAR* PCZZWSTR;  // a list of strings, each NUL-ended, the list ended by one more NUL

// nLength holds the record's size in bytes, as sizeof(SECURITY_ATTRIBUTES). lpSecurityDescriptor
// may point to a descriptor such as one made by
// ConvertStringSecurityDescriptorToSecurityDescriptorW. bInheritHandle says whether child
// processes inherit the handle.
typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

// FindFirstFileW and FindNextFileW fill this record, one entry per call. The size comes in two
// 32-bit halves: size = nFileSizeHigh * 4294967296 + nFileSizeLow. For example, high 1 and low 5
// give 4294967301 bytes. cFileName holds the bare name, NUL included, within MAX_PATH units.
typedef struct _WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
} WIN32_FIND_DATAW, *PWIN32_FIND_DATAW, *LPWIN32_FIND_DATAW;

// GetFileExInfoStandard is the only real level. It makes GetFileExInfoStandard's buffer a
// WIN32_FILE_ATTRIBUTE_DATA. GetFileExMaxInfoLevel only marks the end.
typedef enum _GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel } GET_FILEEX_INFO_LEVELS;

// These are the leading six fields of WIN32_FIND_DATAW, in the same order, so the size halves
// combine the same way.
typedef struct _WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
} WIN32_FILE_ATTRIBUTE_DATA, *LPWIN32_FILE_ATTRIBUTE_DATA;

typedef struct _SID_IDENTIFIER_AUTHORITY {
    BYTE Value[6];
} SID_IDENTIFIER_AUTHORITY, *PSID_IDENTIFIER_AUTHORITY;

// SubAuthority is declared with one entry but holds SubAuthorityCount of them, so a SID takes 8 +
// 4 * count bytes. For example, 5 sub-authorities take 28 bytes. Allocate by that count, not by
// sizeof(SID), which is 12.
typedef struct _SID {
    BYTE Revision;
    BYTE SubAuthorityCount;
    SID_IDENTIFIER_AUTHORITY IdentifierAuthority;
    DWORD SubAuthority[1];  // SubAuthorityCount entries
} SID;

typedef struct _SID_AND_ATTRIBUTES {
    PSID Sid;
    DWORD Attributes;
} SID_AND_ATTRIBUTES, *PSID_AND_ATTRIBUTES;

// Sid points to a SID of variable length, so a buffer that holds only this record is too small for
// the SID it points to.
typedef struct _TOKEN_USER {
    SID_AND_ATTRIBUTES User;
} TOKEN_USER, *PTOKEN_USER;

// Numbering starts at 1, so the later classes take 2 to 5 in the order listed.
typedef enum _TOKEN_INFORMATION_CLASS {
    TokenUser = 1,
    TokenGroups,
    TokenPrivileges,
    TokenOwner,
    TokenPrimaryGroup,
} TOKEN_INFORMATION_CLASS;

// wFunc takes one FO_ value and fFlags takes FOF_ bits. pFrom and pTo are double-NUL-ended lists,
// so even a single path needs a second NUL after its own. fAnyOperationsAborted is written back to
// the caller.
typedef struct _SHFILEOPSTRUCTW {
    HWND hwnd;
    UINT wFunc;
    PCZZWSTR pFrom;
    PCZZWSTR pTo;
    FILEOP_FLAGS fFlags;
    BOOL fAnyOperationsAborted;
    LPVOID hNameMappings;
    PCWSTR lpszProgressTitle;
} SHFILEOPSTRUCTW, *LPSHFILEOPSTRUCTW;

// The C runtime's file status. glibc makes st_atime, st_mtime and st_ctime macros for its
// own struct stat; here they are plain members (a file that also includes <sys/stat.h>
// cannot name them).
#pragma push_macro("st_atime")
#pragma push_macro("st_mtime")
#pragma push_macro("st_ctime")
#undef st_atime
#undef st_mtime
#undef st_ctime
// st_size is 64 bits wide, so files above 4 GiB need no split halves here, unlike the find data.
struct _stat64 {
    unsigned int st_dev;
    unsigned short st_ino;
    unsigned short st_mode;
    short st_nlink;
    short st_uid;
    short st_gid;
    unsigned int st_rdev;
    LONGLONG st_size;
    LONGLONG st_atime;
    LONGLONG st_mtime;
    LONGLONG st_ctime;
};
#pragma pop_macro("st_ctime")
#pragma pop_macro("st_mtime")
#pragma pop_macro("st_atime")

// ---------------------------------------------------------------------------
// Constants
// ---------------------------------------------------------------------------
#ifndef INVALID_HANDLE_VALUE
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
#endif
// All 32 bits are set, so a failed lookup tested with & FILE_ATTRIBUTE_DIRECTORY would look like a
// folder. Compare against this value before testing any bit.
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)

// Each attribute is a single bit, combined with |. For example, a hidden read-only file reads 0x3.
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_DEVICE 0x00000040
#define FILE_ATTRIBUTE_NORMAL 0x00000080

// The flags are bits for MoveFileExW's dwFlags and may be OR-ed together.
#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002
#define MOVEFILE_WRITE_THROUGH 0x00000008

// TOKEN_QUERY is the access to ask of OpenProcessToken when the token is then read with
// GetTokenInformation. SDDL_REVISION_1 goes in StringSDRevision.
#define TOKEN_QUERY 0x0008
#define SDDL_REVISION_1 1

// The low byte of a csidl names the folder, and CSIDL_FLAG_MASK picks out the flag byte. For
// example, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE is 0x801c; masking gives 0x8000, and the
// remaining byte is 0x1c.
#define CSIDL_PERSONAL 0x0005
#define CSIDL_LOCAL_APPDATA 0x001c
#define CSIDL_FLAG_CREATE 0x8000
#define CSIDL_FLAG_MASK 0xFF00
// These values go in SHGetFolderPathW's dwFlags.
#define SHGFP_TYPE_CURRENT 0
#define SHGFP_TYPE_DEFAULT 1

// FO_ values are whole codes for wFunc, so a request picks exactly one. FOF_ values are bits for
// fFlags, a WORD, so each must fit in 16 bits.
#define FO_MOVE 0x0001
#define FO_COPY 0x0002
#define FO_DELETE 0x0003
#define FO_RENAME 0x0004
#define FOF_MULTIDESTFILES 0x0001
#define FOF_SILENT 0x0004
#define FOF_RENAMEONCOLLISION 0x0008
#define FOF_NOCONFIRMATION 0x0010
#define FOF_ALLOWUNDO 0x0040
#define FOF_FILESONLY 0x0080
#define FOF_SIMPLEPROGRESS 0x0100
#define FOF_NOCONFIRMMKDIR 0x0200
#define FOF_NOERRORUI 0x0400

// Share modes of _wfsopen
#define _SH_DENYRW 0x10
// These are distinct codes for _wfsopen's shflag, not bits. _SH_DENYRD equals _SH_DENYRW |
// _SH_DENYWR, so OR-ing two modes yields a third mode.
#define _SH_DENYWR 0x20
#define _SH_DENYRD 0x30
#define _SH_DENYNO 0x40

#ifndef ERROR_NOT_SAME_DEVICE
// Each error number is defined only when no earlier header gave it, so an existing definition wins
// without a redefinition.
#define ERROR_NOT_SAME_DEVICE 17L
#endif
#ifndef ERROR_BUFFER_OVERFLOW
#define ERROR_BUFFER_OVERFLOW 111L
#endif
#ifndef ERROR_DIRECTORY
#define ERROR_DIRECTORY 267L
#endif
#ifndef ERROR_FILENAME_EXCED_RANGE
#define ERROR_FILENAME_EXCED_RANGE 206L
#endif
#ifndef ERROR_UNKNOWN_REVISION
#define ERROR_UNKNOWN_REVISION 1305L
#endif
#ifndef ERROR_INVALID_SECURITY_DESCR
#define ERROR_INVALID_SECURITY_DESCR 1338L
#endif

// ---------------------------------------------------------------------------
// Functions
// ---------------------------------------------------------------------------
extern "C" {

// Handles and local memory
HANDLE WINAPI GetCurrentProcess(void);
BOOL WINAPI CloseHandle(HANDLE hObject);
// LocalFree releases the buffers handed out by ConvertSidToStringSidW and
// ConvertStringSecurityDescriptorToSecurityDescriptorW.
HLOCAL WINAPI LocalFree(HLOCAL hMem);

// File status and paths
DWORD WINAPI GetFileAttributesW(LPCWSTR lpFileName);
BOOL WINAPI GetFileAttributesExW(LPCWSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId, LPVOID lpFileInformation);
DWORD WINAPI GetFullPathNameW(LPCWSTR lpFileName, DWORD nBufferLength, LPWSTR lpBuffer, LPWSTR* lpFilePart);
DWORD WINAPI GetTempPathW(DWORD nBufferLength, LPWSTR lpBuffer);

// Folder search
HANDLE WINAPI FindFirstFileW(LPCWSTR lpFileName, LPWIN32_FIND_DATAW lpFindFileData);
BOOL WINAPI FindNextFileW(HANDLE hFindFile, LPWIN32_FIND_DATAW lpFindFileData);
BOOL WINAPI FindClose(HANDLE hFindFile);

// Creating, moving and deleting
BOOL WINAPI CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes);
BOOL WINAPI DeleteFileW(LPCWSTR lpFileName);
BOOL WINAPI MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags);
UINT WINAPI GetTempFileNameW(LPCWSTR lpPathName, LPCWSTR lpPrefixString, UINT uUnique, LPWSTR lpTempFileName);

// Access tokens and security descriptors
BOOL WINAPI OpenProcessToken(HANDLE ProcessHandle, DWORD DesiredAccess, PHANDLE TokenHandle);
BOOL WINAPI GetTokenInformation(HANDLE TokenHandle, TOKEN_INFORMATION_CLASS TokenInformationClass,
                                LPVOID TokenInformation, DWORD TokenInformationLength, PDWORD ReturnLength);
BOOL WINAPI ConvertSidToStringSidW(PSID Sid, LPWSTR* StringSid);
BOOL WINAPI ConvertStringSecurityDescriptorToSecurityDescriptorW(LPCWSTR StringSecurityDescriptor,
                                                                 DWORD StringSDRevision,
                                                                 PSECURITY_DESCRIPTOR* SecurityDescriptor,
                                                                 PULONG SecurityDescriptorSize);

// The shell
HRESULT WINAPI SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
// The result is an int code, not a BOOL.
int WINAPI SHFileOperationW(LPSHFILEOPSTRUCTW lpFileOp);

// The C runtime
int _wstat64(const wchar_t* path, struct _stat64* buffer);
FILE* _wfsopen(const wchar_t* filename, const wchar_t* mode, int shflag);

}  // extern "C"

#ifdef UNICODE
// Only W forms are declared in this header, so without UNICODE the plain names stay undefined.
#define GetFileAttributes GetFileAttributesW
#define GetFileAttributesEx GetFileAttributesExW
#define GetFullPathName GetFullPathNameW
#define GetTempPath GetTempPathW
#define WIN32_FIND_DATA WIN32_FIND_DATAW
#define FindFirstFile FindFirstFileW
#define FindNextFile FindNextFileW
#define CreateDirectory CreateDirectoryW
#define DeleteFile DeleteFileW
#define MoveFileEx MoveFileExW
#define GetTempFileName GetTempFileNameW
#define ConvertSidToStringSid ConvertSidToStringSidW
#define ConvertStringSecurityDescriptorToSecurityDescriptor ConvertStringSecurityDescriptorToSecurityDescriptorW
#define SHGetFolderPath SHGetFolderPathW
#define SHFILEOPSTRUCT SHFILEOPSTRUCTW
#define SHFileOperation SHFileOperationW
#endif
