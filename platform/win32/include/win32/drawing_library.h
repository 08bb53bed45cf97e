// cairo and fontconfig as the stand-ins and the simulated host call them: through the table
// of libwin32_draw.so, which libwin32.so loads from its own folder at the first drawing,
// region or font lookup, as it loads its other libraries of heavy dependencies (the HTTP
// engine, the SVG renderer). A process that draws nothing and makes no window
// (`aihost --help`) never maps cairo, fontconfig and the FreeType, PNG, pixman and X
// libraries they bring. Nothing here exists on Windows.
#pragma once

#include <cairo-ft.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

// The functions of the table, each a member of its own name and type. One that is called
// through the table must be listed here.
#define WIN32_CAIRO_FUNCTIONS(X) \
    X(cairo_arc) X(cairo_clip) X(cairo_close_path) X(cairo_create) X(cairo_curve_to) X(cairo_destroy) X(cairo_fill) \
    X(cairo_fill_preserve) X(cairo_font_face_destroy) X(cairo_font_options_create) X(cairo_font_options_destroy) \
    X(cairo_font_options_set_antialias) X(cairo_font_options_set_hint_metrics) \
    X(cairo_ft_font_face_create_for_pattern) X(cairo_get_current_point) X(cairo_get_source) X(cairo_image_surface_create) \
    X(cairo_image_surface_create_for_data) X(cairo_image_surface_create_from_png_stream) \
    X(cairo_image_surface_get_data) X(cairo_image_surface_get_height) X(cairo_image_surface_get_stride) \
    X(cairo_image_surface_get_width) X(cairo_line_to) X(cairo_matrix_init) X(cairo_matrix_init_identity) \
    X(cairo_matrix_init_scale) X(cairo_move_to) X(cairo_new_path) X(cairo_new_sub_path) X(cairo_paint) \
    X(cairo_pattern_set_extend) X(cairo_pattern_set_filter) X(cairo_rectangle) X(cairo_region_copy) \
    X(cairo_region_create) X(cairo_region_create_rectangle) X(cairo_region_destroy) X(cairo_region_get_extents) \
    X(cairo_region_get_rectangle) X(cairo_region_intersect) X(cairo_region_intersect_rectangle) \
    X(cairo_region_is_empty) X(cairo_region_num_rectangles) X(cairo_region_subtract_rectangle) \
    X(cairo_region_translate) X(cairo_region_union_rectangle) X(cairo_restore) X(cairo_save) X(cairo_scale) \
    X(cairo_scaled_font_create) X(cairo_scaled_font_destroy) X(cairo_scaled_font_extents) \
    X(cairo_scaled_font_text_extents) X(cairo_set_antialias) X(cairo_set_dash) X(cairo_set_fill_rule) \
    X(cairo_set_font_face) X(cairo_set_font_matrix) X(cairo_set_line_width) X(cairo_set_matrix) \
    X(cairo_set_operator) X(cairo_set_scaled_font) X(cairo_set_source_rgb) X(cairo_set_source_rgba) \
    X(cairo_set_source_surface) X(cairo_show_text) X(cairo_status) X(cairo_status_to_string) X(cairo_stroke) \
    X(cairo_stroke_preserve) X(cairo_surface_destroy) X(cairo_surface_finish) X(cairo_surface_flush) \
    X(cairo_surface_status) X(cairo_surface_write_to_png_stream) X(cairo_svg_surface_create_for_stream) \
    X(cairo_translate)
#define WIN32_FONTCONFIG_FUNCTIONS(X) \
    X(FcConfigDestroy) X(FcConfigParseAndLoadFromMemory) X(FcConfigSubstitute) X(FcConfigUptoDate) \
    X(FcDefaultSubstitute) X(FcFontList) X(FcFontMatch) X(FcFontSetDestroy) X(FcInitLoadConfigAndFonts) \
    X(FcNameParse) X(FcObjectSetBuild) X(FcObjectSetDestroy) X(FcPatternAddInteger) X(FcPatternAddString) \
    X(FcPatternCreate) X(FcPatternDestroy) X(FcPatternGetInteger) X(FcPatternGetString) X(FcWeightFromOpenType)

namespace win32 {

struct DrawingLibrary {
#define WIN32_DRAWING_MEMBER(name) decltype(&::name) name;
    WIN32_CAIRO_FUNCTIONS(WIN32_DRAWING_MEMBER)
    WIN32_FONTCONFIG_FUNCTIONS(WIN32_DRAWING_MEMBER)
#undef WIN32_DRAWING_MEMBER
};

inline constexpr const char* kDrawingLibraryFile = "libwin32_draw.so";
inline constexpr const char* kDrawingLibraryEntry = "win32_drawing_library";

// The table, loaded at the first call and kept. Where libwin32_draw.so cannot be loaded the
// process ends with the loader's reason, as it would have at its start had cairo been linked.
const DrawingLibrary& drawingLibrary();

// Frees through the table: the deleter of a std::unique_ptr over a cairo or fontconfig object,
// e.g. DrawingRelease<&DrawingLibrary::cairo_destroy>.
template <auto DrawingLibrary::*release>
struct DrawingRelease {
    template <class Object>
    void operator()(Object* object) const {
        (drawingLibrary().*release)(object);
    }
};

}  // namespace win32
