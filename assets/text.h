// Text for the generated art, rasterised from a TrueType font.
#pragma once

#include <string>
#include <vector>

#include "assets/image.h"

namespace gen {

class Font {
public:
    // Empty on failure (missing or unreadable file).
    static Font load(const std::string& file);
    bool valid() const { return !data_.empty(); }
    // A tight mask of the text with its capitals pixelHeight tall.
    Mask render(const std::string& text, float pixelHeight) const;
    // The same, scaled down if needed so it fits maxWidth x maxHeight.
    Mask fit(const std::string& text, float maxWidth, float maxHeight) const;

private:
    std::vector<unsigned char> data_;
};

}  // namespace gen
