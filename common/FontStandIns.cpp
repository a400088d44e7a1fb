#include "FontStandIns.h"

#include <cstring>

namespace {

// For "宋体" the serif (Ming) faces: AR PL UMing draws every ideograph with a
// glyph of its own, which keeps the text of a PDF print searchable (see
// PrintFont.h).
const FontStandIn kFontStandIns[] = {
    {"MS Sans Serif", {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans", "Noto Sans CJK SC"}},
    {"宋体", {"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"}},
    {"SimSun", {"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"}},
};

} // namespace

std::span<const FontStandIn> FontStandIns() {
    return kFontStandIns;
}

const FontStandIn* FindFontStandIn(const char* family) {
    for (const FontStandIn& row : kFontStandIns)
        if (std::strcmp(row.family, family) == 0)
            return &row;
    return nullptr;
}
