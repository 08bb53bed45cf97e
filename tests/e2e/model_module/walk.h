// The model walk of the test module: each step works the framework's document and art
// model through its public handles and writes what it read as "model: ..." lines to the
// debugger output. A step that the host refuses goes on with what it has: the walk is
// run under every fault the host can inject, and must stay sound through all of them.
#pragma once
#include <memory>
#include <sstream>
#include <string>

namespace zel::core {
class Art;
class Layer;
class Notification;
}  // namespace zel::core

namespace modelwalk {

// One line of what the walk read.
void note(const std::string& what);
std::string number(double value);

// A line built with <<, noted when it goes: its parts are worked out from left to right,
// so a part may act on what a later part reads.
class Line {
public:
    Line() = default;
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { note(text_.str()); }
    template <class T>
    Line& operator<<(const T& part) {
        text_ << part;
        return *this;
    }

private:
    std::ostringstream text_;
};

// New art of a host type placed by a host paint order relative to `prep` (null: none),
// or null when the host made none. The framework's public model has no art creation of
// its own, so the walk makes the implementation art and hands it to the public handle.
std::unique_ptr<zel::core::Art> newArt(short hostType, short hostOrder, const zel::core::Art* prep);
// A new top layer, or null.
std::unique_ptr<zel::core::Layer> newLayer();

void walkLayersAndArt();
void walkPath(const zel::core::Art& path);
void walkBezier();
void walkDictionaries(const zel::core::Art& art);
void walkColors();
void walkView();
void walkArtChange(const zel::core::Notification* notification);
void walkText();
void walkArtCreation();
void walkPreferences();
void walkTools();
void walkSpots();

}  // namespace modelwalk
