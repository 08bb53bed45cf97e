// zel::aip::Art: one object over one host art handle, through which every art operation
// of the framework reaches the host. The object never disposes its host art: only
// dispose() does. While its valid flag is clear (a failed creation, after dispose, or a
// negative validity test) every operation answers its empty value without a host call.
#pragma once
#include <sdk/ai_handles.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "aip/geo/TransformMatrix.h"

namespace zel::geo { class Angle; }

namespace zel::aip {

class ArtIterator;
class ArtStyle;
class Layer;
class IllustratorDictionary;
class PathArt;
class Symbol;
class UID;

// One host matching record: a host art type and the user-attribute bits to test.
struct ArtMatchSpec {
    std::int16_t type;
    std::int32_t whichAttr;
    std::int32_t attr;
};

class Art {
public:
    explicit Art(AIArtHandle handle);  // ArtFromHandle: valid without asking the host
    // ArtNew: a new host art of the host type, placed by the placement rules; invalid when
    // the host refuses it (or no place for it can be had).
    Art(std::int16_t hostType, std::int16_t order, const Art* prep);
    Art(const Art&) = delete;
    Art& operator=(const Art&) = delete;
    virtual ~Art();

    // Acquires the suites every art object calls, each while its pointer is null.
    static void ensureSuites();

    virtual AIArtHandle artHandle() const;  // also while invalid
    virtual void* safeHandle() const;
    virtual std::array<std::uint8_t, 16> uuid() const;
    virtual std::string uuidString() const;
    // A new object over the same handle with this one's valid flag; no cache copied.
    virtual std::unique_ptr<Art> clone() const;
    virtual bool dispose();
    virtual std::unique_ptr<Art> duplicate(std::int16_t order, const Art* prep) const;
    virtual bool isValid();  // asks the host and keeps the answer
    virtual bool sameArt(const Art* other) const;
    virtual std::int16_t type() const;
    // One use of the art's UID (made when it has none) for the caller; null without a handle.
    virtual UID* uid() const;
    // The path operations over this art, made on first use and kept; made whatever the type.
    virtual PathArt* pathArt() const;

    virtual void select();
    virtual void deselect();
    virtual bool isSelected() const;
    virtual void setSelected(bool selected);
    virtual bool isFullySelected() const;
    virtual bool isEditable() const;
    virtual void setEditable(bool editable);
    virtual bool isLocked() const;
    virtual void setLocked(bool locked);
    virtual bool isHidden() const;
    virtual void setHidden(bool hidden);
    virtual bool isAncestorSelected() const;
    virtual bool isAncestorLocked() const;
    virtual bool isAncestorHidden() const;
    // True when any bit of the host mask is set.
    virtual bool userAttributes(std::int32_t mask) const;
    virtual void setUserAttributes(std::int32_t mask, bool on);
    // The art's dictionary, gotten or made on first use; this object keeps one use of it.
    virtual IllustratorDictionary* dictionaryCache() const;
    // The same wrapper with one more use, for the caller; null when the host gives none.
    virtual IllustratorDictionary* dictionary() const;

    virtual ArtboardRect extendedBounds() const;
    virtual ArtboardRect bounds() const;
    virtual ArtboardRect boundsWithOptions(std::int32_t hostFlags) const;
    virtual void updateBounds();
    virtual ArtboardRect transformBounds(const TransformMatrix* matrix, std::int32_t hostFlags) const;
    virtual double left() const;
    virtual double top() const;
    virtual double width() const;
    virtual double height() const;
    virtual double length() const;
    virtual double area() const;
    virtual bool isCenterPointVisible() const;
    virtual void setCenterPointVisible(bool visible);

    virtual std::unique_ptr<Layer> layer() const;
    virtual std::uint32_t childCount() const;
    virtual std::unique_ptr<Art> parent() const;
    virtual std::unique_ptr<Art> firstChild() const;
    virtual std::unique_ptr<Art> lastChild() const;
    virtual std::unique_ptr<Art> nextSibling() const;
    virtual std::unique_ptr<Art> priorSibling() const;
    // The symbol of a symbol instance (host type 13); null for other art.
    virtual std::unique_ptr<Symbol> symbol() const;
    virtual bool hasFill() const;
    virtual bool hasStroke() const;
    virtual bool isLayerGroup() const;
    virtual bool isClipGroup() const;
    // The art's style (a new object the caller owns), or null; and applying one.
    virtual ArtStyle* artStyle() const;
    virtual void setArtStyle(const ArtStyle* style);
    virtual bool isStyledArt() const;
    virtual void reorder(std::int16_t order, const Art* prep);
    virtual bool expand(std::int32_t hostFlags, std::int32_t steps);
    virtual void setInsertionPoint();

    virtual void rotateAbout(const zel::geo::Angle& angle, const ArtboardPoint& point, bool children);
    virtual void rotateAboutRefPoint(const zel::geo::Angle& angle, std::int32_t refPoint, bool children);
    virtual void rotate(const zel::geo::Angle& angle, bool children);
    virtual void scaleAbout(double sx, double sy, const ArtboardPoint& point, bool children);
    virtual void scaleAboutRefPoint(double sx, double sy, std::int32_t refPoint, bool children);
    virtual void scale(double sx, double sy, bool children);
    virtual void scaleUniformAbout(double factor, const ArtboardPoint& point, bool children);
    virtual void scaleUniformAboutRefPoint(double factor, std::int32_t refPoint, bool children);
    virtual void scaleUniform(double factor, bool children);
    virtual void offset(double dx, double dy, bool children);
    virtual void moveTo(const ArtboardPoint& target, const ArtboardPoint& source, bool children);
    virtual void moveRefPointTo(const ArtboardPoint& target, std::int32_t refPoint, bool children);
    virtual void transform(const TransformMatrix& matrix, bool children);

    virtual bool canIsolate() const;
    virtual bool isIsolated() const;
    virtual bool isolate(bool on);

    // A sibling iterator that starts at this art and borrows it.
    virtual std::unique_ptr<ArtIterator> siblingIterator() const;

    // Area with the sign of the path winding; groups sum their children.
    double signedArea() const;
    // Gives a symbol instance another symbol; false for other art, no symbol, or a refusal.
    bool setSymbol(const Symbol* symbol);
    // The arts inside this one that match any of the records, in the host's order;
    // empty when the host finds none or fails.
    std::vector<std::unique_ptr<Art>> matchingArtInside(const std::vector<ArtMatchSpec>& specs) const;

private:
    bool valid_ = true;
    AIArtHandle handle_ = nullptr;
    mutable std::unique_ptr<PathArt> pathArt_;
    mutable IllustratorDictionary* dictionary_ = nullptr;  // one use held, made on first use
};

}  // namespace zel::aip
