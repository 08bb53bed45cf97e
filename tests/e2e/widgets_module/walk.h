// The widgets walk of the test module: each step works the framework's windows and
// widgets through their public handles and writes what it read as "widgets: ..." lines to
// the debugger output. The walk runs under every fault the host can inject, so a step the
// host refuses goes on with what it has and must stay sound.
#pragma once
#include <string>

namespace zel::core {
class Panel;
}  // namespace zel::core

namespace widgetswalk {

// One line of what the walk read.
void note(const std::string& what);
std::string number(double value);

// The module's panel, made when the application has started so that the host's user
// actions (show, resize, flyout, brightness) find it until shutdown.
class PanelWalk {
public:
    PanelWalk();
    PanelWalk(const PanelWalk&) = delete;
    PanelWalk& operator=(const PanelWalk&) = delete;
    ~PanelWalk();

    void make();
    // Icons, showing, sizes and the flyout's entries, marks and choice.
    void walk();
    void destroy();

private:
    struct Parts;
    Parts* parts_;
};

struct PanelControls;

// One widget of each kind the framework offers, laid out in the panel so that a picture of
// it shows them all, and notes how many the panel took; `controls` keeps the ones that note
// what the user does with them, and the radio buttons exclusive, while it lives.
void placePanelWidgets(zel::core::Panel& panel, PanelControls& controls);

// A floating dialog with a popup menu, check boxes, a radio group and buttons, each
// clicked or chosen and read back. The dialog stays open for the user to look at until
// its close box or its Close button, a new walk, or pre-shutdown.
class DialogWalk {
public:
    DialogWalk();
    DialogWalk(const DialogWalk&) = delete;
    DialogWalk& operator=(const DialogWalk&) = delete;
    ~DialogWalk();

    void walk();
    void destroy();

private:
    struct Parts;
    Parts* parts_;
};

}  // namespace widgetswalk
