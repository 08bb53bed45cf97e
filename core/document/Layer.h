// zel::core::Layer: the client's handle of one layer of the current document. Every
// handle of one host layer shares one private record, which owns the implementation layer.
#pragma once
#include <memory>
#include <string>

#include "core/ui/Color.h"

struct _t_AILayerOpaque;

namespace zel::aip { class Layer; }

namespace zel::core {

class Art;
struct __IntLayerData;

using LayerHandle = ::_t_AILayerOpaque*;

class Layer {
public:
    Layer();                                 // empty, never registered
    explicit Layer(zel::aip::Layer** impl);  // LayerFromImpl
    Layer(const Layer& other);               // shares the other's record

    virtual ~Layer();
    virtual Layer& operator=(const Layer& other);
    virtual LayerHandle layerHandle() const;
    virtual bool isEmpty() const;
    virtual bool dispose();
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual bool hasArt() const;
    virtual bool hasSelectedArt() const;
    virtual void deselectArt();
    virtual std::unique_ptr<Art> groupArt() const;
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
    // Turns a sublayer without sublayers into a group; every handle of it is empty after.
    virtual bool convertToGroup();
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    virtual void show();
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual bool isCurrent() const;
    virtual Color color() const;
    virtual void setColor(const Color& color);
    virtual bool operator==(const Layer& other) const;
    virtual bool operator!=(const Layer& other) const;
    virtual bool updateValid();

    // The implementation layer of the shared record, or null.
    zel::aip::Layer* impl() const;

private:
    void dropRecord();
    __IntLayerData* data_;
};

}  // namespace zel::core
