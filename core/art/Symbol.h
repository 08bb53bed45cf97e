// zel::core::Symbol: the client's handle of one symbol of a document. A symbol is a
// pattern whose definition art is placed as instances; its handles share the pattern
// record of the host handle. Symbol operations on a record that holds a plain pattern
// answer as if it held nothing.
#pragma once
#include "core/art/Pattern.h"
#include "core/geo/ArtboardPoint.h"

namespace zel::aip { class Symbol; }

namespace zel::core {

class Symbol : public Pattern {
public:
    Symbol();
    explicit Symbol(zel::aip::Symbol** impl);  // SymbolFromImpl
    Symbol(const Symbol& other);
    ~Symbol() override;

    using Pattern::operator=;
    using Pattern::operator==;
    using Pattern::operator!=;

    bool dispose() override;
    bool isValid() const override;
    std::unique_ptr<Art> art() const override;
    void setArt(const Art& art) override;
    // Whether an instance of it lies in the document's layers.
    bool hostQuery() const override;
    bool hostCommand() override;
    // Tells the host the symbol changed, naming one of its instances.
    virtual bool hostCommand(const Art* instance);
    virtual Symbol& operator=(const Symbol& other);
    virtual bool operator==(const Symbol& other) const;
    virtual bool operator!=(const Symbol& other) const;
    // A new instance centred on the point, placed by the paint order (Art's codes)
    // relative to the prep art; null when the host places none.
    virtual std::unique_ptr<Art> newInstance(const ArtboardPoint& point, std::int32_t paintOrder,
                                             const Art* prep = nullptr) const;

private:
    zel::aip::Symbol* symbolImpl() const;
};

}  // namespace zel::core
