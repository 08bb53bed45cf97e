/*
 * Stores dash, fill, stroke and path style values as dictionaries with fixed keys, through one
 * StyleCodec specialization per style. A dash keeps its count as an integer, its offset as a real
 * and its lengths as an array of reals. A stroke keeps cap and join as texts and its dash as a
 * nested dictionary, and a path nests a fill and a stroke. Writes bound the dash count and turn
 * cap and join codes into text; reads clamp the count again and map the texts back to 100, 110 or
 * 120.
 */
#include "core/prefs/StylePrefs.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/prefs/detail/StyleMembers.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::core {

using namespace style_members;

namespace {

constexpr std::int64_t kMaxDashCount = DashStyle::kMaxValues;

// The count written: its absolute value, at most six, taken in 64 bits so that the most
// negative 16-bit count does not overflow.
std::int64_t writtenDashCount(std::int16_t count) {
    // For example, -3 writes 3, 4 writes 4 and 9 writes 6.
    return std::min<std::int64_t>(std::llabs(static_cast<std::int64_t>(count)), kMaxDashCount);
}

// The comparison is exact. For a cap, "round" gives 110 and "proj" gives 120, while "butt", the
// empty text and "Round" all give 100.
std::int32_t codeOfText(const std::string& text, const char* text110, const char* text120) {
    if (text == text110) return 110;
    if (text == text120) return 120;
    return 100;
}

void readCode(const Dictionary& dict, const std::string& key, const char* text110, const char* text120,
              std::int32_t& field) {
    // The field changes only when a string member exists; a member of another kind leaves it as it
    // was.
    const std::unique_ptr<plat::PersistentString> member(dict.getString(key));
    if (member) field = codeOfText(member->value(), text110, text120);
}

}  // namespace

std::string strokeCapText(std::int32_t cap) {
    switch (cap) {
        case StrokeStyle::kButtCap: return "butt";
        case StrokeStyle::kRoundCap: return "round";
        case StrokeStyle::kProjectingCap: return "proj";
        // An unknown code writes the empty text, which reads back as 100, so such a code does not
        // survive a round trip.
        default: return std::string();
    }
}

std::string strokeJoinText(std::int32_t join) {
    switch (join) {
        case StrokeStyle::kMiterJoin: return "miter";
        case StrokeStyle::kRoundJoin: return "round";
        case StrokeStyle::kBevelJoin: return "bevel";
        default: return std::string();
    }
}

template <>
struct StyleCodec<DashStyle> {
    static constexpr std::int32_t code = PrefTypeDashStyle;
    static DashStyle empty() { return DashStyle(); }

    // A stored count outside 0 to 6 is clamped before it becomes the 16-bit count.
    static void read(const Dictionary& dict, DashStyle& value) {
        readReal(dict, "__off", value.offset);
        // Without a number under "__ct" the read stops here. The offset is already read, but the
        // count and lengths keep the values they had.
        const std::unique_ptr<plat::PersistentNumber> count(dict.getNumber("__ct"));
        if (!count) return;
        // Clamping keeps the count usable as an index bound: a stored 9 reads as 6 and -2 reads as
        // 0. A negative count, written as its absolute value, therefore reads back positive.
        value.count = static_cast<std::int16_t>(std::clamp<std::int64_t>(count->integerValue(), 0, kMaxDashCount));
        const std::unique_ptr<aip::PersistentArray> lengths(dict.getHostArray("__lens"));
        if (!lengths) return;
        const std::uint32_t stored = lengths->count();
        // Only the first min(stored, count) lengths are filled. With count 4 and two stored
        // numbers, values[2] and values[3] keep their defaults, and a non-number element leaves
        // its slot unchanged.
        for (std::uint32_t i = 0; i < stored && i < static_cast<std::uint32_t>(value.count); ++i) {
            const std::unique_ptr<plat::PersistentNumber> length(lengths->getNumber(i));
            if (length) value.values[i] = length->realValue();
        }
    }

    static void write(Dictionary& dict, const DashStyle& value) {
        const std::int64_t count = writtenDashCount(value.count);
        putInteger(dict, "__ct", count);
        putReal(dict, "__off", value.offset);
        // When no array can be had, the count and offset are written but the lengths are not.
        const std::unique_ptr<aip::PersistentArray> lengths(emptiedArray(dict, "__lens"));
        if (!lengths) return;
        // count is at most kMaxDashCount, which equals DashStyle::kMaxValues, so values[i] stays
        // in range.
        for (std::int64_t i = 0; i < count; ++i) {
            plat::PersistentNumber length(value.values[i], std::string());
            lengths->append(&length);
        }
    }
};

template <>
struct StyleCodec<FillStyle> {
    static constexpr std::int32_t code = PrefTypeFillStyle;
    static FillStyle empty() { return FillStyle(); }

    static void read(const Dictionary& dict, FillStyle& value) {
        readBool(dict, "__oprnt", value.overprint);
        readArtColor(dict, "__col", value.color);
    }

    static void write(Dictionary& dict, const FillStyle& value) {
        putArtColor(dict, "__col", value.color);
        putBool(dict, "__oprnt", value.overprint);
    }
};

template <>
struct StyleCodec<StrokeStyle> {
    static constexpr std::int32_t code = PrefTypeStrokeStyle;
    static StrokeStyle empty() { return StrokeStyle(); }

    static void read(const Dictionary& dict, StrokeStyle& value) {
        readNested<DashStylePref>(dict, "__dash", value.dash);
        readArtColor(dict, "__col", value.color);
        readBool(dict, "__oprnt", value.overprint);
        readReal(dict, "__w", value.width);
        // The two texts passed here are the ones that map to 110 and 120. Any other stored text,
        // "butt" included, sets 100.
        readCode(dict, "__cap", "round", "proj", value.cap);
        readCode(dict, "__jn", "round", "bevel", value.join);
        readReal(dict, "__ml", value.miterLimit);
    }

    static void write(Dictionary& dict, const StrokeStyle& value) {
        // The nested dash dictionary is replaced as a whole, and the same key goes both to
        // replaceNested and to the new pref.
        replaceNested(dict, "__dash", DashStylePref(value.dash, "__dash"));
        putArtColor(dict, "__col", value.color);
        putBool(dict, "__oprnt", value.overprint);
        putReal(dict, "__w", value.width);
        putString(dict, "__cap", strokeCapText(value.cap));
        putString(dict, "__jn", strokeJoinText(value.join));
        putReal(dict, "__ml", value.miterLimit);
    }
};

template <>
struct StyleCodec<PathStyle> {
    static constexpr std::int32_t code = PrefTypePathStyle;
    static PathStyle empty() { return PathStyle(); }

    static void read(const Dictionary& dict, PathStyle& value) {
        readNested<FillStylePref>(dict, "__f", value.fill);
        readNested<StrokeStylePref>(dict, "__s", value.stroke);
        readBool(dict, "__uf", value.fillPaint);
        readBool(dict, "__us", value.strokePaint);
        readBool(dict, "__eo", value.evenOdd);
        readReal(dict, "__res", value.resolution);
    }

    static void write(Dictionary& dict, const PathStyle& value) {
        replaceNested(dict, "__f", FillStylePref(value.fill, "__f"));
        replaceNested(dict, "__s", StrokeStylePref(value.stroke, "__s"));
        putBool(dict, "__uf", value.fillPaint);
        putBool(dict, "__us", value.strokePaint);
        putBool(dict, "__eo", value.evenOdd);
        putReal(dict, "__res", value.resolution);
    }
};

ZEL_NESTED_STYLE_PREF_DEFS(DashStylePref, DashStyle)
ZEL_NESTED_STYLE_PREF_DEFS(FillStylePref, FillStyle)
ZEL_NESTED_STYLE_PREF_DEFS(StrokeStylePref, StrokeStyle)
ZEL_STYLE_PREF_DEFS(PathStylePref, PathStyle)

}  // namespace zel::core
