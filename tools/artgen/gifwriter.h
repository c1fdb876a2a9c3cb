#pragma once

// A small GIF89a writer: Qt reads GIF but cannot write it, and the answer
// buttons are GIF files because the program's windows ask for those names.

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace gif {

// An image reduced to a palette of at most 256 entries.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;          // opaque colours
    std::vector<std::uint8_t> pixels;   // row-major palette indices
    int transparentIndex = -1;          // palette entry that stands for "no pixel", or -1
};

// Reduces `image` to at most 256 colours by median cut. Pixels whose alpha is
// below one half become the transparent entry; the others are blended over
// `matte`, since GIF has no partial transparency.
IndexedImage quantise(const QImage &image, QColor matte);

// Encodes an indexed image as a single-frame GIF89a file (LZW compressed).
QByteArray encode(const IndexedImage &image);

// The colours the indexed image stands for, as an ARGB32 image (transparent
// pixels are 0). Used to check that a written file decodes to what we meant.
QImage toImage(const IndexedImage &image);

} // namespace gif
