// zel::core::ArtStyle: the client's handle of one host art style (the full appearance of
// art: fills, strokes, live effects, transparency). Every handle of one host style shares
// one private record, which owns the implementation style and the parse of the style made
// when the record was registered. A style the host's parser refused still names itself;
// its parser queries answer -1 (counts) or null (parts).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct _t_AIArtStyle;

namespace zel::aip { class ArtStyle; }

namespace zel::core {

struct __IntArtStyleData;
struct __IntArtStylePaintFieldData;
struct __IntArtStyleEffectData;
struct __IntArtStyleBlendFieldData;

using ArtStyleHandle = ::_t_AIArtStyle*;

class ArtStyle {
public:
    // A piece of a parsed style, opaque to clients: it identifies the piece for code that
    // hands it back to the host.
    class PaintField {
    public:
        PaintField();
        virtual ~PaintField();
        PaintField(const PaintField&) = delete;
        PaintField& operator=(const PaintField&) = delete;
        __IntArtStylePaintFieldData* data() const { return data_; }
    private:
        __IntArtStylePaintFieldData* data_;
    };
    class Effect {
    public:
        Effect();
        virtual ~Effect();
        Effect(const Effect&) = delete;
        Effect& operator=(const Effect&) = delete;
        __IntArtStyleEffectData* data() const { return data_; }
    private:
        __IntArtStyleEffectData* data_;
    };
    class BlendField {
    public:
        BlendField();
        virtual ~BlendField();
        BlendField(const BlendField&) = delete;
        BlendField& operator=(const BlendField&) = delete;
        __IntArtStyleBlendFieldData* data() const { return data_; }
    private:
        __IntArtStyleBlendFieldData* data_;
    };

    // Style kinds.
    enum Kind : std::int32_t { Named = 10, Anonymous = 20 };

    ArtStyle();                                  // empty, never registered
    explicit ArtStyle(zel::aip::ArtStyle** impl);  // from an implementation style
    ArtStyle(const ArtStyle& other);             // shares the other's record

    virtual ~ArtStyle();
    virtual ArtStyle& operator=(const ArtStyle& other);
    virtual bool operator==(const ArtStyle& other) const;
    virtual bool operator!=(const ArtStyle& other) const;
    virtual ArtStyleHandle artStyleHandle() const;
    virtual bool isValid() const;
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    // Whether the style paints without live effects; true for an empty handle.
    virtual bool hostStyleTest() const;
    virtual std::int32_t styleKind() const;
    // Twelve bits folded from the host's flag word.
    virtual std::uint32_t styleFlags() const;
    // What the parse found: a fill, a stroke, a live effect, transparency.
    virtual bool parserTestA() const;
    virtual bool parserTestB() const;
    virtual bool parserTestC() const;
    virtual bool parserTestD() const;
    virtual std::int32_t paintFieldCount() const;
    virtual std::unique_ptr<PaintField> paintFieldAt(std::int32_t index) const;
    // The first fill field and the first stroke field.
    virtual std::unique_ptr<PaintField> parserPaintFieldA() const;
    virtual std::unique_ptr<PaintField> parserPaintFieldB() const;
    virtual std::int32_t preEffectCount() const;
    virtual std::unique_ptr<Effect> preEffectAt(std::int32_t index) const;
    virtual std::int32_t postEffectCount() const;
    virtual std::unique_ptr<Effect> postEffectAt(std::int32_t index) const;
    virtual std::unique_ptr<BlendField> blendField() const;

    // The implementation style, or null (for implementation code).
    zel::aip::ArtStyle* impl() const;

private:
    // The parser of a record with an implementation, or null.
    void* parser() const;
    __IntArtStyleData* data_;
};

}  // namespace zel::core
