#pragma once
#include <filesystem>

namespace mg {

// One face of a font file (a .ttc collection holds several, one per language).
struct FontFace {
    std::filesystem::path file;
    long index = 0;
    // The face has no bold weight of its own: bold is drawn by emboldening the regular.
    bool synthesizeBold = false;

    bool operator==(const FontFace&) const = default;
};

}  // namespace mg
