// The typed views of an art's kind. The shared record of an art makes each the first time
// a handle asks for it and deletes them with itself; a part reaches the implementation art
// through the record at call time and never owns it (a text part built by the text model
// may own its record).
#pragma once
#include <memory>

namespace zel::core {

class PathStyle;
class TextRange;
struct __IntArtData;

// Acquires the host suites of the six parts that use them, in part order, where still
// missing. A record calls it when it is given its parts, so the host sees the same
// acquisitions whether or not a part is ever made.
void acquireKindPartSuites();

class ArtKindPart {
public:
    explicit ArtKindPart(__IntArtData* record) : record_(record) {}
    ArtKindPart(const ArtKindPart&) = delete;
    ArtKindPart& operator=(const ArtKindPart&) = delete;
    virtual ~ArtKindPart() = default;

protected:
    __IntArtData* record_;
};

class PluginGroupArt : public ArtKindPart {
public:
    explicit PluginGroupArt(__IntArtData* record);
};

class MaskArt : public ArtKindPart {
public:
    explicit MaskArt(__IntArtData* record);
};

class MeshArt : public ArtKindPart {
public:
    explicit MeshArt(__IntArtData* record);
};

class PathArt : public ArtKindPart {
public:
    explicit PathArt(__IntArtData* record);
    // Paints the path with the style; nothing for an art without implementation.
    virtual void setStyle(const PathStyle& style);
};

class PlacedArt : public ArtKindPart {
public:
    explicit PlacedArt(__IntArtData* record);
};

class RasterArt : public ArtKindPart {
public:
    explicit RasterArt(__IntArtData* record);
};

class TextArt : public ArtKindPart {
public:
    // ownsRecord: the text model's own records outside the registry, deleted with the part.
    explicit TextArt(__IntArtData* record, bool ownsRecord = false);
    ~TextArt() override;
    // A new range over the frame's whole text, or null.
    virtual TextRange* textRange() const;  // the caller owns it

private:
    bool ownsRecord_;
};

}  // namespace zel::core
