// The document-tagging plug-in: the framework's client. Its four lifecycle callbacks are
// registered on the framework's plug-in object by the setup hook; its notifiers keep the
// tags of the current document up to date before every save and print.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientSuites.h"
#include "core/events/Notifier.h"
#include "core/menus/MenuItem.h"
#include "plugin/PresetFolder.h"

namespace zel::core {
class Art;
class ArtboardPoint;
class ArtColor;
class Plugin;
}  // namespace zel::core

namespace tag {

struct TagPanel;

// Event scripts by index, from 1 (the slots of the two tables of the plug-in object).
enum ScriptIndex : unsigned {
    kScriptDocOpen = 1, kScriptDocClose, kScriptDocChanged, kScriptPrint, kScriptSave, kScriptSaveCopyAs,
    kScriptEveryEvent, kScriptUpdate
};

class PathNameIndex;
struct DocumentReading;
struct SpotCollection;

// Art with a name of its own. Only the few art a refresh wants out of the many it reads are
// wrapped, so the art is kept as the host's handle.
struct NamedArt {
    zel::core::ArtHandle art;
    std::string name;
};

class Plugin {
public:
    explicit Plugin(zel::core::Plugin* plugin);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // Lifecycle (TagPlugin.cpp).
    void onStartup();
    void onPostStartup();
    void onPreShutdown();
    void onShutdown();

    // Document events (DocumentEvents.cpp).
    void onBeforePrint();
    void onAfterSaveOrPrint();
    void onBeforeSave();
    void onBeforeSaveACopyAs();
    void refreshSaveTags();
    void onDocumentOpened();
    void onDocumentChanged();
    void onDocumentAboutToClose();
    void onDocumentClosed();
    void onUpdateClicked();
    // The tag panel shows the settings anew; true when no preset is chosen.
    void refreshPanel(bool presetForgotten);
    void onPanelMenuItem();
    void onPanelMenuUpdate();

    // The panel's actions (PanelActions.cpp): each reads its controls into the settings.
    void onAutoUpdateToggled();
    void onCreateModeChanged();
    void onExpandClicked();
    void onLabelEdited();
    void onTruncateLengthEdited();
    void onOptionChanged();
    void onCustomDateFormat();

    // The preset popup, its icons and its dialogs (PresetMenu.cpp).
    void reloadPresetMenu();
    void onPresetChosen();
    void onNewPreset();
    void onRenamePreset();
    void onDeletePreset();
    void onPresetNameCancelled();
    void clearPresetManagerSelection();

    // The tag panel while it exists (from post-start-up to pre-shutdown); null otherwise.
    TagPanel* panel() const { return panel_.get(); }

    // Tag art (TagArt.cpp).
    void refreshTag(const std::string& tagName);
    // The same with the document read once for several kinds: a refresh renames nothing but
    // the swatches it makes, so one reading serves every kind of it.
    void refreshTag(const std::string& tagName, DocumentReading& reading);
    // The reading the refresh of these kinds needs, in one walk of the host's.
    DocumentReading readDocumentFor(std::initializer_list<const char*> tagNames) const;
    // The current document's text frames that have names of their own, in the host's order.
    std::vector<NamedArt> namedTextFrames() const;
    // The current document's paths that have names of their own, in the host's order.
    std::vector<NamedArt> namedPaths() const;
    std::vector<std::shared_ptr<zel::core::Art>> findTagArt(const std::string& tagName) const;
    // 0, or the host's code of the error that ended the writing.
    std::int32_t updateTag(const zel::core::Art* art, const std::string& tagName);
    std::int32_t updateTag(const zel::core::Art* art, const std::string& tagName, DocumentReading& reading);
    std::shared_ptr<zel::core::Art> findSwatchArt(const std::string& swatchName) const;

    // Spot colour list (SpotColorList.cpp): the names and swatches after the label already
    // in the tag; 0, or the host's code of the error that ended it.
    std::int32_t writeSpotColorList(const zel::core::Art& tag, const zel::core::Art& layerGroup,
                                    DocumentReading& reading);
    // The colour walk's callback: a spot colour not met before and not omitted is collected.
    void collectSpotColor(const zel::core::ArtColor& color, const zel::core::CustomColorFacts& facts,
                          SpotCollection& collection) const;

    // Event scripts (EventScripts.cpp).
    void runEventScript(unsigned index);

    // The suites the tag builder calls itself.
    const zel::core::ClientSuites& suites() const { return suites_; }

private:
    std::vector<NamedArt> namedArtOfTypes(std::int32_t mask) const;
    // The art of the handles that has names of its own, in their order.
    std::vector<NamedArt> namedArt(const std::vector<zel::core::ArtHandle>& arts) const;
    bool spotListSuitesHeld() const;
    // Placed files' colours shown through a temporary group, then the colour walk.
    std::int32_t collectDocumentSpots(const zel::core::Art& layerGroup, const std::vector<zel::core::ArtHandle>& placed,
                                      SpotCollection& collection) const;
    // Swatches (Swatches.cpp): one per fill, from the first; the rest emptied.
    std::int32_t fillSwatches(const std::vector<zel::core::ArtColor>& fills, const zel::core::Art& layerGroup,
                              PathNameIndex& swatches) const;
    // Swatches of this number and after, up to the last, lose their fill and stroke.
    std::int32_t clearSwatchesFrom(int number, const PathNameIndex& swatches) const;
    std::shared_ptr<zel::core::Art> makeSwatch(const zel::core::Art* previous, const zel::core::ArtboardPoint& step,
                                               const zel::core::Art& layerGroup, const std::string& name) const;

    void registerDocumentNotifiers();
    void unregisterDocumentNotifiers();
    void afterDocumentSwitch(unsigned script);
    // The event's own script, then the every-event one.
    void runScripts(unsigned script);
    // Empties the preset name and shows the popup's blank entry.
    void forgetPreset();
    // Writes the preference file and the current document's settings.
    void saveSettings();
    // The text in the name dialog when it closes: empty after Cancel.
    std::string askPresetName(const std::string& prompt, const std::string& name);
    // The popup's current index when it stands for a preset of `presets_`; -1 otherwise (the
    // blank entry, for one).
    std::int32_t currentPresetIndex() const;
    void buildPanel();
    void showCurrentPreset();

    zel::core::Plugin* plugin_;
    const std::array<std::string, 8> scriptNames_;
    const std::array<std::string, 8> commandIds_;
    zel::core::MenuItem panelMenuItem_;
    // In the order of their registration table.
    zel::core::Notifier beforePrint_, afterPrint_, beforeSave_, afterSave_, beforeSaveAs_, beforeSaveACopyAs_,
        beforeSaveACopyAsSaveTags_, documentOpened_, documentChanged_, documentAboutToClose_;
    zel::core::ClientSuites suites_;
    std::vector<ListedPreset> presets_;
    std::unique_ptr<TagPanel> panel_;
};

// The one plug-in object between the setup and the teardown hook; null otherwise.
Plugin* thePlugin();

}  // namespace tag
