// The stand-in for <wininet.h>: the WinINet handles, flags, error numbers and HTTP
// functions the system calls, with their Windows names, signatures and values,
// implemented over libcurl in the `win32` shared library. See platform/wininet/MANIFEST.md
// for what each function really does here.
#pragma once

#include <windows.h>

// Handles this library hands out are keys of its handle table cast to a pointer, not addresses.
typedef LPVOID HINTERNET;
typedef WORD INTERNET_PORT;

// Access types of InternetOpenW.
#define INTERNET_OPEN_TYPE_PRECONFIG 0
#define INTERNET_OPEN_TYPE_DIRECT 1

// Ports and services of InternetConnectW.
#define INTERNET_INVALID_PORT_NUMBER 0
// urlFor uses 443 or 80, chosen by INTERNET_FLAG_SECURE, when the connection's port is
// INTERNET_INVALID_PORT_NUMBER.
#define INTERNET_DEFAULT_HTTP_PORT 80
#define INTERNET_DEFAULT_HTTPS_PORT 443
// InternetConnectW rejects any other service with ERROR_INVALID_PARAMETER.
#define INTERNET_SERVICE_HTTP 3

// Request flags.
#define INTERNET_FLAG_RELOAD 0x80000000
#define INTERNET_FLAG_NO_CACHE_WRITE 0x04000000
// HttpOpenRequestW builds an https URL when this bit is set.
#define INTERNET_FLAG_SECURE 0x00800000
#define INTERNET_FLAG_KEEP_CONNECTION 0x00400000
#define INTERNET_FLAG_NO_UI 0x00000200
#define INTERNET_FLAG_PRAGMA_NOCACHE 0x00000100

// Modifiers of HttpAddRequestHeadersW.
#define HTTP_ADDREQ_FLAG_ADD 0x20000000

// Error numbers.
#define INTERNET_ERROR_BASE 12000
// CurlTransfer::step reports this when no progress is made within the connect or idle limit.
#define ERROR_INTERNET_TIMEOUT 12002L
#define ERROR_INTERNET_EXTENDED_ERROR 12003L
// This is what every call gives when the HTTP engine library cannot be loaded.
#define ERROR_INTERNET_INTERNAL_ERROR 12004L
// curlUrlError gives this for text that does not parse as a URL.
#define ERROR_INTERNET_INVALID_URL 12005L
#define ERROR_INTERNET_UNRECOGNIZED_SCHEME 12006L
#define ERROR_INTERNET_NAME_NOT_RESOLVED 12007L
// Given when the request, or a handle it was made from, is closed while an exchange runs.
#define ERROR_INTERNET_OPERATION_CANCELLED 12017L
// findHandle gives this when the value names a live handle of another kind.
#define ERROR_INTERNET_INCORRECT_HANDLE_TYPE 12018L
// A Request gives this for adding headers after it was sent, or for reading before it was sent.
#define ERROR_INTERNET_INCORRECT_HANDLE_STATE 12019L
#define ERROR_INTERNET_NO_DIRECT_ACCESS 12023L
#define ERROR_INTERNET_ITEM_NOT_FOUND 12028L
#define ERROR_INTERNET_CANNOT_CONNECT 12029L
#define ERROR_INTERNET_CONNECTION_ABORTED 12030L
#define ERROR_INTERNET_CONNECTION_RESET 12031L
#define ERROR_INTERNET_SEC_CERT_DATE_INVALID 12037L
#define ERROR_INTERNET_SEC_CERT_CN_INVALID 12038L
#define ERROR_INTERNET_HTTP_TO_HTTPS_ON_REDIR 12039L
#define ERROR_INTERNET_HTTPS_TO_HTTP_ON_REDIR 12040L
#define ERROR_INTERNET_CLIENT_AUTH_CERT_NEEDED 12044L
#define ERROR_INTERNET_INVALID_CA 12045L
#define ERROR_INTERNET_REDIRECT_SCHEME_CHANGE 12048L
#define ERROR_INTERNET_HTTPS_HTTP_SUBMIT_REDIR 12052L
#define ERROR_INTERNET_SEC_CERT_ERRORS 12055L
#define ERROR_HTTP_INVALID_SERVER_RESPONSE 12152L
#define ERROR_HTTP_REDIRECT_FAILED 12156L
#define ERROR_INTERNET_SECURITY_CHANNEL_ERROR 12157L
#define ERROR_INTERNET_DISCONNECTED 12163L
#define ERROR_INTERNET_SERVER_UNREACHABLE 12164L
#define ERROR_INTERNET_SEC_INVALID_CERT 12169L
#define ERROR_INTERNET_SEC_CERT_REVOKED 12170L

extern "C" {

HINTERNET WINAPI InternetOpenW(LPCWSTR lpszAgent, DWORD dwAccessType, LPCWSTR lpszProxy, LPCWSTR lpszProxyBypass,
                               DWORD dwFlags);
HINTERNET WINAPI InternetOpenUrlW(HINTERNET hInternet, LPCWSTR lpszUrl, LPCWSTR lpszHeaders, DWORD dwHeadersLength,
                                  DWORD dwFlags, DWORD_PTR dwContext);
BOOL WINAPI InternetReadFile(HINTERNET hFile, LPVOID lpBuffer, DWORD dwNumberOfBytesToRead,
                             LPDWORD lpdwNumberOfBytesRead);
BOOL WINAPI InternetCloseHandle(HINTERNET hInternet);
// The text handed out is kept per thread, and sendKept sets it when a send fails.
BOOL WINAPI InternetGetLastResponseInfoW(LPDWORD lpdwError, LPWSTR lpszBuffer, LPDWORD lpdwBufferLength);

// The user name, password, flags and context are not used; the service must be HTTP and the server
// name must not be empty.
HINTERNET WINAPI InternetConnectW(HINTERNET hInternet, LPCWSTR lpszServerName, INTERNET_PORT nServerPort,
                                  LPCWSTR lpszUserName, LPCWSTR lpszPassword, DWORD dwService, DWORD dwFlags,
                                  DWORD_PTR dwContext);
// The version and context are not used; a null or empty verb means GET.
HINTERNET WINAPI HttpOpenRequestW(HINTERNET hConnect, LPCWSTR lpszVerb, LPCWSTR lpszObjectName, LPCWSTR lpszVersion,
                                  LPCWSTR lpszReferrer, LPCWSTR* lplpszAcceptTypes, DWORD dwFlags,
                                  DWORD_PTR dwContext);
// Only HTTP_ADDREQ_FLAG_ADD is accepted as dwModifiers; anything else fails with
// ERROR_INVALID_PARAMETER.
BOOL WINAPI HttpAddRequestHeadersW(HINTERNET hRequest, LPCWSTR lpszHeaders, DWORD dwHeadersLength,
                                   DWORD dwModifiers);
// A length of (DWORD)-1 reads the headers up to the NUL, and lpOptional may be null only when its
// length is 0.
BOOL WINAPI HttpSendRequestA(HINTERNET hRequest, LPCSTR lpszHeaders, DWORD dwHeadersLength, LPVOID lpOptional,
                             DWORD dwOptionalLength);

}  // extern "C"
