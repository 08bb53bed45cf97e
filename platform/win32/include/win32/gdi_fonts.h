// Logical fonts over the fonts installed on the machine: enumeration, creation and the
// raw tables of the font file. Part of <windows.h>; include that.
#pragma once

// The count is in WCHARs and includes the NUL, so a face name holds at most 31 characters.
#define LF_FACESIZE 32
#define LF_FULLFACESIZE 64

// lfWeight takes an FW_ value, and lfCharSet takes one of the charset bytes. lfFaceName must end
// in a NUL within LF_FACESIZE.
typedef struct tagLOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
} LOGFONTW, *PLOGFONTW, *LPLOGFONTW;

// tmHeight is the sum of tmAscent and tmDescent. tmInternalLeading is part of that height, while
// tmExternalLeading lies outside it.
typedef struct tagTEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICW, *PTEXTMETRICW, *LPTEXTMETRICW;

// The enumeration callback gets each font's LOGFONTW and TEXTMETRICW, a DWORD of _FONTTYPE bits,
// and the caller's LPARAM. It returns nonzero to go on and zero to stop.
typedef int (CALLBACK* FONTENUMPROCW)(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM);

// Character sets
#define ANSI_CHARSET 0
// Each charset fits in one byte, the width of lfCharSet and tmCharSet.
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define HANGUL_CHARSET 129
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define VIETNAMESE_CHARSET 163
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define THAI_CHARSET 222
#define EASTEUROPE_CHARSET 238

// Weights
#define FW_DONTCARE 0
// Weights run in hundreds from thin to heavy; FW_DONTCARE, zero, leaves the choice open.
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900

// Precision, quality, pitch and family
#define OUT_DEFAULT_PRECIS 0
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
// The family occupies the upper four bits of lfPitchAndFamily and the pitch the low bits. For
// example, VARIABLE_PITCH | FF_DONTCARE is 2.
#define FF_DONTCARE (0 << 4)

// Font types reported by the enumeration
#define RASTER_FONTTYPE 0x0001
// These are bits of the enumeration callback's DWORD; one font may set several.
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

// GetFontData returns a DWORD, so this all-ones value marks its failure.
#define GDI_ERROR 0xFFFFFFFFL

#ifndef ERROR_READ_FAULT
#define ERROR_READ_FAULT 30L
#endif

extern "C" {

int WINAPI EnumFontFamiliesExW(HDC hdc, LPLOGFONTW lpLogfont, FONTENUMPROCW lpProc, LPARAM lParam,
                               DWORD dwFlags);
HFONT WINAPI CreateFontIndirectW(const LOGFONTW* lplf);
HFONT WINAPI CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                         DWORD iQuality, DWORD iPitchAndFamily, LPCWSTR pszFaceName);
DWORD WINAPI GetFontData(HDC hdc, DWORD dwTable, DWORD dwOffset, PVOID pvBuffer, DWORD cjBuffer);

}  // extern "C"

#ifdef UNICODE
// Only W forms exist here, so these aliases apply only under UNICODE.
typedef LOGFONTW LOGFONT;
typedef TEXTMETRICW TEXTMETRIC;
typedef FONTENUMPROCW FONTENUMPROC;
#define EnumFontFamiliesEx EnumFontFamiliesExW
#define CreateFontIndirect CreateFontIndirectW
#define CreateFont CreateFontW
#endif
