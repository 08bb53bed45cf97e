// zel::aip::Layer: one host layer, reached through the group art that holds its art.
// The host layer handle is asked of that group art on every call. A layer whose group art
// the host would not give is not valid: no operation of it reaches the host.
#pragma once
#include <sdk/ai_handles.h>

#include <memory>
#include <string>

#include "aip/ui/Color.h"

namespace zel::aip {

class Art;
class LayerIterator;

class Layer {
public:
    explicit Layer(AILayerHandle handle);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer();

    virtual std::unique_ptr<Layer> clone() const;
    virtual AILayerHandle layerHandle() const;
    virtual bool dispose();
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    virtual void show();
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual const Art* groupArt() const;  // borrowed; null while not valid
    virtual bool isCurrent() const;
    virtual bool hasArt() const;
    virtual bool hasSelectedArt() const;
    virtual void deselectArt();
    virtual Color color() const;
    virtual void setColor(const Color& color);
    virtual std::unique_ptr<Layer> parent() const;
    virtual std::unique_ptr<Layer> firstChild() const;
    virtual std::unique_ptr<Layer> next() const;
    virtual std::unique_ptr<Layer> previous() const;
    virtual std::unique_ptr<Layer> nextPreorder() const;
    virtual bool preview() const;
    virtual void setPreview(bool preview);
    virtual bool printed() const;
    virtual void setPrinted(bool printed);
    virtual bool dimsPlacedImages() const;
    virtual void setDimsPlacedImages(bool dims);
    virtual bool sameLayer(const Layer* other) const;
    virtual bool updateValid();
    // An iterator over this layer and the layers after it; it borrows this layer.
    virtual std::unique_ptr<LayerIterator> iterator() const;

private:
    Layer(bool valid, std::unique_ptr<Art> groupArt);
    bool isValid() const { return valid_ && groupArt_ != nullptr; }

    bool valid_ = true;
    std::unique_ptr<Art> groupArt_;
};

// Walks a layer and the layers after it at the same level. The start layer is borrowed.
class LayerIterator {
public:
    explicit LayerIterator(const Layer* start);
    LayerIterator(const LayerIterator&) = delete;
    LayerIterator& operator=(const LayerIterator&) = delete;
    virtual ~LayerIterator();

    const Layer* current() const { return current_; }
    void advance();
    bool atEnd() const;

private:
    void dropUnlessStart(const Layer* layer);

    bool ownsStart_ = false;
    const Layer* start_ = nullptr;
    const Layer* current_ = nullptr;
    const Layer* previous_ = nullptr;
    const Layer* next_ = nullptr;
};

}  // namespace zel::aip
