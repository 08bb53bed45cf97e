// How a path is painted: zel::core::DashStyle, FillStyle, StrokeStyle and PathStyle, plain
// values nested one in another, each with a field map that flags which of its fields are
// set. A style owns its colours; copies get their own, and assignment goes through the
// colours' own assignment.
#pragma once
#include <cstdint>

#include "core/color/ArtColor.h"

namespace zel::core {

class DashStyle {
public:
    static constexpr int kMaxValues = 6;

    class Map {
    public:
        explicit Map(bool all);
        Map(const Map& other) = default;
        virtual ~Map() = default;
        virtual Map& operator=(const Map& other) = default;

        bool values[kMaxValues];
        bool count;
        bool offset;
    };

    DashStyle();
    DashStyle(const DashStyle& other) = default;
    virtual ~DashStyle() = default;
    virtual DashStyle& operator=(const DashStyle& other) = default;

    double values[kMaxValues];  // dash, gap, dash, ...
    std::int16_t count;         // how many values are used; 0 a solid line
    double offset;              // where in the pattern the stroke starts
};

class FillStyle {
public:
    class Map {
    public:
        explicit Map(bool all);
        Map(const Map& other) = default;
        virtual ~Map() = default;
        virtual Map& operator=(const Map& other) = default;

        bool color;
        bool overprint;
    };

    FillStyle();  // the none colour, no overprint
    FillStyle(const FillStyle& other) = default;
    virtual ~FillStyle() = default;
    virtual FillStyle& operator=(const FillStyle& other) = default;

    ArtColor color;
    bool overprint;
};

class StrokeStyle {
public:
    enum Cap : std::int32_t { kButtCap = 100, kRoundCap = 110, kProjectingCap = 120 };
    enum Join : std::int32_t { kMiterJoin = 100, kRoundJoin = 110, kBevelJoin = 120 };

    class Map {
    public:
        explicit Map(bool all);
        Map(const Map& other) = default;
        virtual ~Map() = default;
        virtual Map& operator=(const Map& other) = default;

        bool color;
        bool overprint;
        bool width;
        DashStyle::Map dash;
        bool cap;
        bool join;
        bool miterLimit;
    };

    StrokeStyle();  // the none colour, width 0, solid, butt caps, miter joins, limit 0
    StrokeStyle(const StrokeStyle& other) = default;
    virtual ~StrokeStyle() = default;
    virtual StrokeStyle& operator=(const StrokeStyle& other) = default;

    ArtColor color;
    bool overprint;
    double width;  // points
    DashStyle dash;
    std::int32_t cap;
    std::int32_t join;
    double miterLimit;
};

class PathStyle {
public:
    class Map {
    public:
        explicit Map(bool all);
        Map(const Map& other) = default;
        virtual ~Map() = default;
        virtual Map& operator=(const Map& other) = default;

        bool fillPaint;
        FillStyle::Map fill;
        bool strokePaint;
        StrokeStyle::Map stroke;
        bool evenOdd;
        bool resolution;
    };

    PathStyle();  // neither filled nor stroked, non-zero winding, resolution 800
    PathStyle(const PathStyle& other) = default;
    virtual ~PathStyle() = default;
    virtual PathStyle& operator=(const PathStyle& other) = default;

    bool fillPaint;
    FillStyle fill;
    bool strokePaint;
    StrokeStyle stroke;
    bool evenOdd;  // even-odd fill rule instead of non-zero winding
    double resolution;
};

}  // namespace zel::core
