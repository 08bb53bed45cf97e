/*
 * Stores the field maps of the dash, fill, stroke and path styles as dictionaries of bool flags.
 * Each StyleCodec specialization here gives a map its type code, an all-false empty map, and its
 * read and write steps. Reading assigns only the members found with the expected kind, so anything
 * missing keeps the flag the target map already held; writing overwrites every flag. The stroke
 * and path maps carry their dash, fill and stroke maps as nested dictionaries built through the
 * matching map pref classes, so a path map nests three dictionaries deep: path, then stroke, then
 * dash.
 */
#include <memory>

#include "core/prefs/StylePrefs.h"
#include "core/prefs/detail/StyleMembers.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::core {

using namespace style_members;

template <>
struct StyleCodec<DashStyle::Map> {
    static constexpr std::int32_t code = PrefTypeDashStyleMap;
    static DashStyle::Map empty() { return DashStyle::Map(false); }

    static void read(const Dictionary& dict, DashStyle::Map& value) {
        readBool(dict, "__ctKn", value.count);
        readBool(dict, "__offKn", value.offset);
        const std::unique_ptr<aip::PersistentArray> flags(dict.getHostArray("__lensKn"));
        // The array wrapper is owned here and deleted on return. A missing "__lensKn" leaves every
        // length flag unchanged, although count and offset have already been read.
        if (!flags) return;
        const std::uint32_t stored = flags->count();
        // The loop stops at the shorter of the stored array and the six slots. A longer stored
        // array is cut off, and one of two elements sets only values[0] and values[1]. An element
        // that is not a bool leaves its slot unchanged.
        for (std::uint32_t i = 0; i < stored && i < DashStyle::kMaxValues; ++i) {
            const std::unique_ptr<plat::PersistentBool> flag(flags->getBool(i));
            if (flag) value.values[i] = flag->value();
        }
    }

    // Always six length flags.
    static void write(Dictionary& dict, const DashStyle::Map& value) {
        putBool(dict, "__ctKn", value.count);
        putBool(dict, "__offKn", value.offset);
        // Emptying the array first keeps a rewrite from leaving earlier flags behind. When no
        // array can be had, the two bools are still written but the length flags are not.
        const std::unique_ptr<aip::PersistentArray> flags(emptiedArray(dict, "__lensKn"));
        if (!flags) return;
        for (bool known : value.values) {
            plat::PersistentBool flag(known, std::string());
            flags->append(&flag);
        }
    }
};

template <>
struct StyleCodec<FillStyle::Map> {
    static constexpr std::int32_t code = PrefTypeFillStyleMap;
    static FillStyle::Map empty() { return FillStyle::Map(false); }

    static void read(const Dictionary& dict, FillStyle::Map& value) {
        readBool(dict, "__oprntKn", value.overprint);
        readBool(dict, "__colKn", value.color);
    }

    static void write(Dictionary& dict, const FillStyle::Map& value) {
        putBool(dict, "__colKn", value.color);
        putBool(dict, "__oprntKn", value.overprint);
    }
};

template <>
struct StyleCodec<StrokeStyle::Map> {
    static constexpr std::int32_t code = PrefTypeStrokeStyleMap;
    static StrokeStyle::Map empty() { return StrokeStyle::Map(false); }

    static void read(const Dictionary& dict, StrokeStyle::Map& value) {
        readNested<DashStyleMapPref>(dict, "__dashKn", value.dash);
        readBool(dict, "__colKn", value.color);
        readBool(dict, "__oprntKn", value.overprint);
        readBool(dict, "__wKn", value.width);
        readBool(dict, "__capKn", value.cap);
        readBool(dict, "__jnKn", value.join);
        readBool(dict, "__mlKn", value.miterLimit);
    }

    static void write(Dictionary& dict, const StrokeStyle::Map& value) {
        // replaceNested removes the member under the key and then adds the new dictionary. The key
        // given here must therefore match the one the new pref is built with; otherwise the old
        // map is dropped and the new one lands under another key.
        replaceNested(dict, "__dashKn", DashStyleMapPref(value.dash, "__dashKn"));
        putBool(dict, "__colKn", value.color);
        putBool(dict, "__oprntKn", value.overprint);
        putBool(dict, "__wKn", value.width);
        putBool(dict, "__capKn", value.cap);
        putBool(dict, "__jnKn", value.join);
        putBool(dict, "__mlKn", value.miterLimit);
    }
};

template <>
struct StyleCodec<PathStyle::Map> {
    static constexpr std::int32_t code = PrefTypePathStyleMap;
    static PathStyle::Map empty() { return PathStyle::Map(false); }

    static void read(const Dictionary& dict, PathStyle::Map& value) {
        readNested<FillStyleMapPref>(dict, "__fKn", value.fill);
        readNested<StrokeStyleMapPref>(dict, "__sKn", value.stroke);
        readBool(dict, "__ufKn", value.fillPaint);
        readBool(dict, "__usKn", value.strokePaint);
        readBool(dict, "__eoKn", value.evenOdd);
        readBool(dict, "__resKn", value.resolution);
    }

    static void write(Dictionary& dict, const PathStyle::Map& value) {
        // Fill and stroke are rebuilt as whole new dictionaries on each write, under the same key
        // rule as the stroke map's dash.
        replaceNested(dict, "__fKn", FillStyleMapPref(value.fill, "__fKn"));
        replaceNested(dict, "__sKn", StrokeStyleMapPref(value.stroke, "__sKn"));
        putBool(dict, "__ufKn", value.fillPaint);
        putBool(dict, "__usKn", value.strokePaint);
        putBool(dict, "__eoKn", value.evenOdd);
        putBool(dict, "__resKn", value.resolution);
    }
};

ZEL_NESTED_STYLE_PREF_DEFS(DashStyleMapPref, DashStyle::Map)
ZEL_NESTED_STYLE_PREF_DEFS(FillStyleMapPref, FillStyle::Map)
ZEL_NESTED_STYLE_PREF_DEFS(StrokeStyleMapPref, StrokeStyle::Map)
ZEL_STYLE_PREF_DEFS(PathStyleMapPref, PathStyle::Map)

}  // namespace zel::core
