// The plug-in's settings object: the maker's base (preference file, update-check
// settings, lifecycle steps) and the tag settings on top of it.
#pragma once

namespace krv {

class krvBasePrefs {
public:
    krvBasePrefs();
    virtual ~krvBasePrefs();

    virtual void initDefaults();
    virtual void openPreferences();
    virtual void postStartup();
    virtual void preShutdown();
    virtual void shutdown();
    virtual void load();
    virtual void save();
    virtual void reload();
    virtual void saveNow();
    virtual void showWelcome();
};

class krvPrefs : public krvBasePrefs {
public:
    krvPrefs();
    ~krvPrefs() override;

    void initDefaults() override;
    void openPreferences() override;
    void postStartup() override;
    void preShutdown() override;
    void shutdown() override;
    void load() override;
    void save() override;

    // The current document's own settings, in its dictionary.
    void loadDocumentSettings();
    void saveDocumentSettings();
};

// The one settings object, made by the tag plug-in object while it is enabled.
extern krvPrefs* gKrvPrefs;

}  // namespace krv
