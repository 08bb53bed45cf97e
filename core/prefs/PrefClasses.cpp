// Which class stands behind each pref type code, building a null handle of it for the
// factory to bind; a code without a class makes no pref.
#include "core/prefs/ArrayPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/StylePrefs.h"
#include "core/prefs/ValuePrefs.h"
#include "core/prefs/detail/PrefFactory.h"

namespace zel::core {

// Each known code gets a new, default-constructed handle, a null pref until bound, owned by the
// caller. PrefTypeNone and any code without a case give nullptr.
PrefData* makeUnboundPref(std::int32_t prefType) {
    switch (prefType) {
        case PrefTypeArray: return new ArrayPref;
        case PrefTypeArtboardPoint: return new ArtboardPointPref;
        case PrefTypeArtboardRect: return new ArtboardRectPref;
        case PrefTypeArtColor: return new ArtColorPref;
        case PrefTypeBool: return new BoolPref;
        case PrefTypeColor: return new ColorPref;
        case PrefTypeDashStyle: return new DashStylePref;
        case PrefTypeDashStyleMap: return new DashStyleMapPref;
        // Only plain dictionaries arrive with this code; dictionaries the factory recognises as a
        // style kind come with their own codes and classes.
        case PrefTypeDictionary: return new DictionaryPref;
        case PrefTypeFillStyle: return new FillStylePref;
        case PrefTypeFillStyleMap: return new FillStyleMapPref;
        case PrefTypeFont: return new FontPref;
        case PrefTypeNumber: return new NumberPref;
        case PrefTypePathStyle: return new PathStylePref;
        case PrefTypePathStyleMap: return new PathStyleMapPref;
        case PrefTypePoint: return new PointPref;
        case PrefTypeRect: return new RectPref;
        case PrefTypeSize: return new SizePref;
        case PrefTypeString: return new StringPref;
        case PrefTypeStrokeStyle: return new StrokeStylePref;
        case PrefTypeStrokeStyleMap: return new StrokeStyleMapPref;
        case PrefTypeTransformMatrix: return new TransformMatrixPref;
        // Example: 140 falls between PrefTypeNumber and PrefTypePathStyle but names no enumerator,
        // so it ends here and no pref is made.
        default: return nullptr;
    }
}

}  // namespace zel::core
