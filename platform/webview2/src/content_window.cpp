// The content window of a controller: a white page under a 20-pixel address bar that
// shows the current address, and for a file:// page of an .html file that can be read,
// its title in the page. Drawn with GDI, so the draw record and snapshots show which page
// is up.
#include "internal.h"

#include "../../win32/src/internal.h"

#include <cstdio>
#include <string>

namespace webview2impl {

namespace {

constexpr const wchar_t* kContentClass = L"ZelWebView2Content";
constexpr int kAddressBarHeight = 20;

// The title of an HTML file: the text between the first <title> and </title>, without
// case, of its first 64 KiB; "" when there is none or the file cannot be read.
std::wstring fileTitle(const std::wstring& path) {
    FILE* file = _wfsopen(path.c_str(), L"rb", _SH_DENYNO);
    if (file == nullptr) return {};
    std::string text(64 * 1024, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const std::size_t open = lower.find("<title>");
    if (open == std::string::npos) return {};
    const std::size_t start = open + 7;
    const std::size_t close = lower.find("</title>", start);
    if (close == std::string::npos) return {};
    return win32impl::utf8ToUtf16(text.substr(start, close - start));
}

// The page's title when it is a file:// address of an .html or .htm file.
std::wstring pageTitle(const std::wstring& source) {
    const std::wstring scheme = L"file://";
    if (source.compare(0, scheme.size(), scheme) != 0) return {};
    std::wstring path = source.substr(scheme.size());
    // "file:///c:/x" names "c:/x"; "file:///tmp/x" names "/tmp/x".
    if (path.size() > 3 && path[0] == L'/' && path[2] == L':') path.erase(0, 1);
    const bool html = path.size() > 5 && (path.ends_with(L".html") || path.ends_with(L".htm") ||
                                           path.ends_with(L".HTML") || path.ends_with(L".HTM"));
    return html ? fileTitle(path) : std::wstring();
}

HFONT pageFont(int height, int weight) {
    LOGFONTW font{};
    font.lfHeight = -height;
    font.lfWeight = weight;
    wcscpy(font.lfFaceName, L"Tahoma");
    return CreateFontIndirectW(&font);
}

void paint(HWND window, const Page& page) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    HBRUSH bar = CreateSolidBrush(RGB(240, 240, 240));
    HBRUSH line = CreateSolidBrush(RGB(200, 200, 200));
    FillRect(dc, &client, white);
    RECT barRect{client.left, client.top, client.right, client.top + kAddressBarHeight - 1};
    FillRect(dc, &barRect, bar);
    RECT lineRect{client.left, barRect.bottom, client.right, barRect.bottom + 1};
    FillRect(dc, &lineRect, line);

    SetBkMode(dc, TRANSPARENT);
    HFONT addressFont = pageFont(12, FW_NORMAL);
    HGDIOBJ previous = SelectObject(dc, addressFont);
    SetTextColor(dc, RGB(64, 64, 64));
    RECT addressRect{barRect.left + 6, barRect.top, barRect.right - 6, barRect.bottom};
    DrawTextW(dc, page.source.c_str(), -1, &addressRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);

    const std::wstring title = pageTitle(page.source);
    HFONT titleFont = pageFont(16, FW_BOLD);
    if (!title.empty()) {
        SelectObject(dc, titleFont);
        SetTextColor(dc, RGB(0, 0, 0));
        RECT titleRect{client.left + 8, client.top + kAddressBarHeight + 8, client.right - 8, client.bottom};
        DrawTextW(dc, title.c_str(), -1, &titleRect, DT_LEFT | DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    SelectObject(dc, previous);
    DeleteObject(titleFont);
    DeleteObject(addressFont);
    DeleteObject(line);
    DeleteObject(bar);
    DeleteObject(white);
    EndPaint(window, &ps);
}

LRESULT CALLBACK contentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* page = reinterpret_cast<const Page*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_ERASEBKGND) return 1;  // the page paints everything
    if (message == WM_PAINT && page != nullptr) {
        paint(window, *page);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND createContentWindow(HWND parent, Page* page) {
    WNDCLASSW contentClass{};
    contentClass.style = CS_HREDRAW | CS_VREDRAW;
    contentClass.lpfnWndProc = contentProc;
    contentClass.lpszClassName = kContentClass;
    RegisterClassW(&contentClass);  // fails harmlessly once registered
    const HWND window = CreateWindowExW(0, kContentClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                        parent, nullptr, nullptr, nullptr);
    if (window != nullptr) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(page));
    return window;
}

}  // namespace webview2impl
