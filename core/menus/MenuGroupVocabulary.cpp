// The built-in menu groups: one table, searched by code.
#include "core/menus/BuiltinMenuGroup.h"
#include "core/utils/SortedTable.h"

namespace zel::core {
namespace {

// Pairs a built-in group code with the group's name as the host spells it. Both fields are plain
// constants, so the whole table stays constexpr and the checks below can run at compile time.
struct NamedGroup {
    BuiltinMenuGroup code;
    const char* name;
};

// In ascending code order; 880 names no group. The host's spellings are kept exactly.
constexpr NamedGroup kVocabulary[] = {
    {AboutMenuGroup, "About"},
    {OpenDocumentMenuGroup, "Open Document"},
    {RecentFilesMenuGroup, "Recent Files"},
    {CloseDocumentMenuGroup, "Close Document"},
    {DeviceCentralMenuGroup, "Device Central"},
    {SaveDocumentMenuGroup, "Save Document"},
    {SaveForMenuGroup, "Save For"},
    {ImportMenuGroup, "Import"},
    {PlaceDocumentMenuGroup, "Place Document"},
    {ExportDocumentMenuGroup, "Export Document"},
    {DocumentUtilitiesMenuGroup, "Document Utilities"},
    {DocumentInterchangeMenuGroup, "Document Interchange"},
    {PrintMenuGroup, "Print"},
    {SendDocumentMenuGroup, "Send Document"},
    {ApplicationUtilitiesMenuGroup, "Application Utilities"},
    {QuitMenuGroup, "Quit"},
    {EditMenuGroup, "Edit"},
    {UndoMenuGroup, "Undo"},
    {PasteUtilitiesMenuGroup, "Paste Utilities"},
    {EditUtilitiesMenuGroup, "Edit Utilities"},
    {EditTextMenuGroup, "Edit Text"},
    {PresetsMenuGroup, "Presets Group"},
    {SelectMenuGroup, "Select"},
    {SelectExternalMenuGroup, "SelectExternal"},
    {SameMenuGroup, "Same"},
    {SelectObjectMenuGroup, "SelectObject"},
    {PreferencesMenuGroup, "Preferences"},
    {SyncMenuGroup, "Sync"},
    {ClipboardMenuGroup, "Clipboard"},
    {RepeatMenuGroup, "Repeat"},
    {ArrangeTransformMenuGroup, "Arrange Transform"},
    {ArrangeMoveMenuGroup, "Arrange Move"},
    {ArrangeGroupMenuGroup, "Arrange Group"},
    {ArrangeAttributesMenuGroup, "Arrange Attributes"},
    {ViewModeMenuGroup, "View Mode"},
    {ViewAdornmentsMenuGroup, "View Adornments"},
    {ViewMenuGroup, "View"},
    {ViewUtilitiesMenuGroup, "View Utilities"},
    {ViewExtensionMenuGroup, "View Extension"},
    {ViewSnapMenuGroup, "View Snap"},
    {ObjectAttributesMenuGroup, "Object Attributes"},
    {ObjectUtilitiesMenuGroup, "Object Utilities"},
    {ObjectsMenuGroup, "Objects"},
    {ObjectsPathsMenuGroup, "Objects Paths"},
    {ObjectsPathsPopupMenuGroup, "Objects Paths Popup"},
    {LockMenuGroup, "Lock"},
    {HideMenuGroup, "Hide"},
    {GuidesMenuGroup, "Guides"},
    {MasksMenuGroup, "Masks"},
    {CompoundPathsMenuGroup, "Compound Paths"},
    {ArtBoardsMenuGroup, "ArtBoards"},
    {CropMarksMenuGroup, "Crop Marks"},
    {GraphsMenuGroup, "Graphs"},
    {BlocksMenuGroup, "Blocks"},
    {WrapMenuGroup, "Wrap"},
    {TextPathTypeMenuGroup, "Text Path Type"},
    {TypeAttributesMenuGroup, "Type Attributes"},
    {TypePalettesMenuGroup, "Type Palettes"},
    {TypeLayoutMenuGroup, "Type Layout"},
    {TypeUtilitiesMenuGroup, "Type Utilities"},
    {TypePlugins1MenuGroup, "Type Plugins1"},
    {TypePlugins2MenuGroup, "Type Plugins2"},
    {TypeAsianOptionsMenuGroup, "Type Asian Options"},
    {TypeSizeUtilitiesMenuGroup, "Type Size Utilities"},
    {TypeSizeMenuGroup, "Type Size"},
    {TypeLeadingUtilitiesMenuGroup, "Type Leading Utilities"},
    {TypeLeadingMenuGroup, "Type Leading"},
    {TypeAlignmentMenuGroup, "Type Alignment"},
    {FilterUtilitiesMenuGroup, "Filter Utilities"},
    {EffectsMenuGroup, "Effects"},
    {HelpMenuGroup, "Help Menu"},
    {HiddenOtherSelectMenuGroup, "Hidden Other Select"},
    {HiddenOtherTextMenuGroup, "Hidden Other Text"},
    {HiddenOtherObjectMenuGroup, "Hidden Other Object"},
    {HiddenOtherPaletteMenuGroup, "Hidden Other Palette"},
    {HiddenOtherMiscMenuGroup, "Hidden Other Misc"},
    {WindowUtilitiesMenuGroup, "Window Utilities"},
    {ApplicationContainerMenuGroup, "Application Container"},
    {ToolPalettesMenuGroup, "Tool Palettes"},
    {WindowLibrariesMenuGroup, "Window Libraries"},
    {LabsMenuGroup, "Adobe Labs Menu Group"},
    {ServicesMenuGroup, "Services Menu Group"},
    {PluginDocumentInfoMenuGroup, "AIPlugin Document Info"},
    {PluginObjectRasterMenuGroup, "AIPlugin Object Raster"},
    {ArrangeMultipleTransformMenuGroup, "Arrange Multiple Transform"},
    {MoreMenusInTheObjectPathPopoutMenuGroup, "More Menus in the Object Path Popout"},
    {EditColorsSubmenuMenuGroup, "AIEdit Colors SubMenu Group"},
    {ColorHarmonyEditorMenuGroup, "Adobe Color Harmony Editor Menu Group"},
    {ColorFiltersMenuGroup, "Adobe Color Filters Menu Group"},
    {PluginDocumentSupportMenuGroup, "AIPlugin Document Support"},
    {PluginAssetMgmtMenuGroup, "Adobe Plugin Asset Mgmt"},
    {ScriptsMenuGroup, "ScriptsMenuGroup"},
    {WorkspacesMenuGroup, "WorkspacesMenuGroup"},
    {WorkspacesCustomMenuGroup, "WorkspacesCustomMenuGroup"},
    {WorkspacesPresetsMenuGroup, "WorkspacesPresetsMenuGroup"},
};

// Holds the table at exactly 95 entries. Adding or dropping a group without updating this number
// stops the build, so a lost or duplicated line cannot slip through unnoticed.
static_assert(std::size(kVocabulary) == 95);
// Stops the build when any entry is out of ascending code order. findByKey in menuGroupNameFor
// searches this same table by code, so keep new entries in code order rather than appending them
// at the end.
static_assert(sortedByKey(kVocabulary, &NamedGroup::code));

}  // namespace

// Maps a built-in group code to the name the host knows the group by. Any code absent from the
// table, such as 880, gives an empty string. The BuiltinMenuGroup constructor of MenuItem treats
// that empty string as "no group" and leaves the item empty rather than calling the host.
std::string menuGroupNameFor(BuiltinMenuGroup code) {
    // Looks the code up in the sorted table by the code field. The result is the matching entry,
    // or null when no entry carries that code.
    const NamedGroup* found = findByKey(kVocabulary, &NamedGroup::code, code);
    // The empty result is the only "not found" signal, so no real entry may ever have an empty
    // name.
    if (found == nullptr) return {};
    // Copies the table's C string into the returned std::string. The caller never holds a pointer
    // into the table.
    return found->name;
}

}  // namespace zel::core
