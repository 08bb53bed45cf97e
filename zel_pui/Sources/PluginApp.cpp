/*
 * Gives the MFC application an empty message map with no base map, and plain CWinApp
 * initialisation.
 */
#include "zel_pui/Sources/PluginApp.h"

namespace {
const AFX_MSGMAP_ENTRY kNoEntries[] = {AFX_MSGMAP_ENTRY{}};
const AFX_MSGMAP kOwnMap = {nullptr, kNoEntries};
}  // namespace

const AFX_MSGMAP* __zelpluginWinMfcApp::GetMessageMap() const { return &kOwnMap; }

BOOL __zelpluginWinMfcApp::InitInstance() {
    CWinApp::InitInstance();
    return TRUE;
}
