// zel::core::Art: the client's handle of one art object of the current document. Every
// handle of one host art shares one private record, which owns the implementation art
// and the seven kind parts (made on first use); the last handle frees them but never
// disposes the host art.
// Operations that make a public object return a new handle the caller owns, or null.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HostHandles.h"
#include "core/art/ArtSearchSpec.h"
#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "core/geo/TransformMatrix.h"

namespace zel::aip { class Art; }

namespace zel::core {

namespace ai { class Dictionary; }
class Artboard;
class ArtIterator;
class ArtStyle;
class Layer;
class MaskArt;
class MeshArt;
class PathArt;
class PlacedArt;
class PluginGroupArt;
class RasterArt;
class Symbol;
class TextArt;
class UID;
struct __IntArtData;

// Copying a handle shares its record and never copies the host art. Assignment moves this handle
// onto the other's record. Methods on an empty handle do nothing, or return null, false or an
// empty result.
class Art {
public:
    // Art type codes.
    enum Type : std::int32_t {
        kGroup = 100, kPath = 110, kCompoundPath = 120, kPlaced = 200, kRaster = 300, kPluginGroup = 310,
        kMesh = 320, kTextFrame = 330, kSymbol = 340, kForeign = 350, kLegacyText = 360
    };
    // Paint orders of duplicate and reorder; anything else places above all.
    enum PaintOrder : std::int32_t {
        kAbove = 100, kBelow = 110, kInsideOnTop = 120, kInsideOnBottom = 130, kAboveAll = 140, kBelowAll = 150
    };

    // Takes the kind-part suites at once, as every constructor that builds a fresh record does.
    Art();                                    // empty, never registered
    // The record is keyed by (*impl)->artHandle(), or by null when impl or *impl is null.
    explicit Art(zel::aip::Art** impl);       // ArtFromImpl
    // Joins the registered record for handle, or makes and registers one. A null handle or missing
    // globals give an empty handle.
    explicit Art(ArtHandle handle);           // ArtFromHandle
    // Shares other's record. A source without a record yields a fresh empty one.
    Art(const Art& other);                    // ArtCopy

    // Gives up this handle's use of the record, except when the core globals are already gone, in
    // which case the record is left untouched.
    virtual ~Art();
    virtual Art& operator=(const Art& other);
    virtual bool dispose();
    virtual bool disposeChildren();
    virtual std::unique_ptr<Art> duplicate(std::int32_t order, const Art* prep) const;
    virtual ArtHandle artHandle() const;
    virtual void* safeHandle() const;
    virtual std::string uuid() const;
    virtual bool isEmpty() const;
    virtual bool isValid() const;
    virtual bool operator==(const Art& other) const;
    virtual bool operator!=(const Art& other) const;
    virtual std::int32_t artType() const;
    // Results of the classes declared only here come as plain pointers the caller owns.
    virtual UID* uid() const;
    // These seven stay owned by the shared record: each is made on first call and the same pointer
    // comes back later, null only without a record. They must not be deleted.
    virtual PluginGroupArt* pluginGroupArt() const;
    virtual MaskArt* maskArt() const;
    virtual MeshArt* meshArt() const;
    virtual PathArt* pathArt() const;
    virtual PlacedArt* placedArt() const;
    virtual RasterArt* rasterArt() const;
    virtual TextArt* textArt() const;
    virtual void markDirty();
    virtual void markDirtyArtOnly();
    virtual void select();
    virtual void deselect();
    virtual bool isSelected() const;
    virtual bool isFullySelected() const;
    virtual void setSelected(bool selected);
    virtual bool isEditable() const;
    virtual void setEditable(bool editable);
    virtual bool isLocked() const;
    virtual void setLocked(bool locked);
    virtual bool isHidden() const;
    virtual void setHidden(bool hidden);
    virtual bool isAncestorSelected() const;
    virtual bool isAncestorLocked() const;
    virtual bool isAncestorHidden() const;
    virtual std::int32_t attributes() const;
    virtual void setAttributes(std::int32_t flags);
    virtual bool hasAttributes(std::int32_t flags) const;
    virtual void setAttribute(std::int32_t flags, bool on);
    // Returns a new handle the caller owns, holding its own use of the dictionary, or null.
    virtual ai::Dictionary* dictionary() const;
    virtual ArtboardRect extendedBounds() const;
    virtual ArtboardRect bounds() const;
    virtual ArtboardRect boundsWithOptions(std::int32_t flags) const;
    virtual void updateBounds();
    virtual ArtboardRect transformedBounds(const TransformMatrix& matrix, std::int32_t flags) const;
    virtual bool updateLink(bool force);
    virtual double left() const;
    virtual double top() const;
    virtual double width() const;
    virtual double height() const;
    virtual double length() const;
    virtual double area() const;
    virtual bool isCenterPointVisible() const;
    virtual void setCenterPointVisible(bool visible);
    // The overlapping artboard sharing the largest area with the art's bounds, with ties going to
    // the later one, as a new object the caller owns, or null.
    virtual Artboard* artboard() const;
    // Every artboard of the current document whose bounds overlap the art's bounds, in index
    // order.
    virtual std::vector<std::shared_ptr<Artboard>> artboards() const;
    virtual std::unique_ptr<Layer> layer() const;
    virtual std::uint32_t childCount() const;
    virtual std::unique_ptr<Art> parent() const;
    virtual std::unique_ptr<Art> firstChild() const;
    virtual std::unique_ptr<Art> lastChild() const;
    virtual std::unique_ptr<Art> nextSibling() const;
    virtual std::unique_ptr<Art> priorSibling() const;
    // Null for art that is not a symbol instance.
    virtual Symbol* symbol() const;
    virtual bool setSymbol(const Symbol& symbol);
    virtual std::vector<std::shared_ptr<Art>> matchingArt(const std::vector<ArtSearchSpec>& specs) const;
    virtual bool hasFill() const;
    virtual bool hasStroke() const;
    virtual bool isLayerGroup() const;
    virtual bool isClipGroup() const;
    virtual void setClipGroup(bool clipped);
    virtual bool isDimensionObject() const;
    virtual ArtStyle* artStyle() const;
    virtual void setArtStyle(const ArtStyle& style);
    virtual bool isStyledArt() const;
    // Null when the art has no style source, or when the source is the art itself.
    virtual std::unique_ptr<Art> styleSourceArt() const;
    // Rebinds only this handle to the art the style produces; other handles keep the old record.
    virtual void adoptStyleResultArt();
    virtual std::int32_t blendMode() const;
    virtual void setBlendMode(std::int32_t mode);
    virtual double opacity() const;
    virtual void setOpacity(double opacity);
    virtual std::int32_t knockout() const;
    virtual std::int32_t inheritedKnockout() const;
    virtual void setKnockout(std::int32_t knockout);
    virtual void reorder(std::int32_t order, const Art* prep);
    virtual void expand(std::int32_t flags, std::int32_t steps);
    virtual void rotateAbout(const Angle& angle, const ArtboardPoint& point, bool children = false);
    // A refPoint of 0 makes this and the other ref-point methods do nothing.
    virtual void rotateAboutRefPoint(const Angle& angle, std::int32_t refPoint, bool children = false);
    virtual void rotate(const Angle& angle, bool children = false);
    virtual void scaleAbout(double sx, double sy, const ArtboardPoint& point, bool children = false);
    virtual void scaleAboutRefPoint(double sx, double sy, std::int32_t refPoint, bool children = false);
    virtual void scale(double sx, double sy, bool children = false);
    virtual void scaleUniformAbout(double factor, const ArtboardPoint& point, bool children = false);
    virtual void scaleUniformAboutRefPoint(double factor, std::int32_t refPoint, bool children = false);
    virtual void scaleUniform(double factor, bool children = false);
    virtual void offset(double dx, double dy, bool children = false);
    virtual void moveTo(const ArtboardPoint& target, const ArtboardPoint& source, bool children = false);
    virtual void moveRefPointTo(const ArtboardPoint& target, std::int32_t refPoint, bool children = false);
    virtual void transform(const TransformMatrix& matrix, bool children = false);
    // The matrix translation is divided by the document scale, and the flags are converted to host
    // values.
    virtual void transformWithOptions(const TransformMatrix& matrix, std::int32_t flags);
    virtual void scaleStrokes(double factor, bool children = false);
    virtual bool canIsolate() const;
    virtual bool isIsolated() const;
    virtual bool isolate(bool on);

    // An iterator that starts at this art and goes on through the siblings after it.
    // It must not outlive every handle of this art.
    std::unique_ptr<ArtIterator> iterator() const;

    // The implementation art of the shared record, or null.
    zel::aip::Art* impl() const;

private:
    // Releases this handle's use of the shared record.
    void dropRecord();
    // Shared by every handle of the same host art. impl() and kindPart treat null as empty.
    __IntArtData* data_;
};

}  // namespace zel::core
