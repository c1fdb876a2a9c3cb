#include "gifwriter.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace gif {

namespace {

struct ColourCount {
    QRgb rgb;
    std::uint32_t count;
};

int channel(QRgb c, int axis)
{
    switch (axis) {
    case 0: return qRed(c);
    case 1: return qGreen(c);
    default: return qBlue(c);
    }
}

struct Box {
    std::size_t begin;
    std::size_t end;
};

// Longest channel extent of a box and the axis it lies on.
std::pair<int, int> extent(const std::vector<ColourCount> &colours, const Box &box)
{
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], channel(colours[i].rgb, a));
            hi[a] = std::max(hi[a], channel(colours[i].rgb, a));
        }
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (hi[a] - lo[a] > hi[axis] - lo[axis])
            axis = a;
    return {hi[axis] - lo[axis], axis};
}

std::vector<QRgb> medianCut(std::vector<ColourCount> colours, std::size_t maxColours)
{
    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < maxColours) {
        int best = -1;
        int bestRange = 0;
        int bestAxis = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            const auto [range, axis] = extent(colours, boxes[b]);
            if (range > bestRange) {
                best = static_cast<int>(b);
                bestRange = range;
                bestAxis = axis;
            }
        }
        if (best < 0)
            break;
        Box &box = boxes[static_cast<std::size_t>(best)];
        std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [bestAxis](const ColourCount &a, const ColourCount &b) {
                      return channel(a.rgb, bestAxis) < channel(b.rgb, bestAxis);
                  });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        std::uint64_t running = 0;
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        const Box upper{split, box.end};
        box.end = split;
        boxes.push_back(upper);
    }
    std::vector<QRgb> palette;
    for (const Box &box : boxes) {
        std::uint64_t r = 0, g = 0, b = 0, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const auto c = colours[i].count;
            r += static_cast<std::uint64_t>(qRed(colours[i].rgb)) * c;
            g += static_cast<std::uint64_t>(qGreen(colours[i].rgb)) * c;
            b += static_cast<std::uint64_t>(qBlue(colours[i].rgb)) * c;
            n += c;
        }
        palette.push_back(qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                               static_cast<int>((b + n / 2) / n)));
    }
    return palette;
}

int nearest(const std::vector<QRgb> &palette, QRgb c)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c);
        const int dg = qGreen(palette[i]) - qGreen(c);
        const int db = qBlue(palette[i]) - qBlue(c);
        // Weighted towards green as the eye is; keeps gradients smooth.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Packs variable-width codes least significant bit first, as GIF wants.
class BitWriter {
public:
    void put(unsigned code, int width)
    {
        accumulator_ |= static_cast<std::uint32_t>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(static_cast<char>(accumulator_ & 0xff));
            accumulator_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish()
    {
        if (bits_ > 0)
            bytes_.push_back(static_cast<char>(accumulator_ & 0xff));
        accumulator_ = 0;
        bits_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::uint32_t accumulator_ = 0;
    int bits_ = 0;
};

QByteArray lzw(const std::vector<std::uint8_t> &pixels, int minCodeSize)
{
    const unsigned clearCode = 1u << minCodeSize;
    const unsigned endCode = clearCode + 1;
    BitWriter out;
    int codeSize = minCodeSize + 1;
    unsigned lastCode = endCode;
    std::unordered_map<std::uint32_t, std::uint16_t> dictionary;
    out.put(clearCode, codeSize);
    if (pixels.empty()) {
        out.put(endCode, codeSize);
        return out.finish();
    }
    unsigned current = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const unsigned next = pixels[i];
        const std::uint32_t key = (static_cast<std::uint32_t>(current) << 8) | next;
        const auto found = dictionary.find(key);
        if (found != dictionary.end()) {
            current = found->second;
            continue;
        }
        out.put(current, codeSize);
        dictionary.emplace(key, static_cast<std::uint16_t>(++lastCode));
        if (lastCode >= (1u << codeSize))
            ++codeSize;
        if (lastCode == 4095) {
            // The table is full: start a new one rather than going on with a
            // stale dictionary.
            out.put(clearCode, codeSize);
            dictionary.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        current = next;
    }
    out.put(current, codeSize);
    out.put(endCode, codeSize);
    return out.finish();
}

void putWord(QByteArray &out, int value)
{
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

} // namespace

IndexedImage quantise(const QImage &source, QColor matte)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage result;
    result.width = image.width();
    result.height = image.height();

    const int mr = matte.red(), mg = matte.green(), mb = matte.blue();
    std::vector<QRgb> flat(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    std::vector<bool> clear(flat.size(), false);
    bool anyClear = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width())
                                   + static_cast<std::size_t>(x);
            const int a = qAlpha(c);
            if (a < 128) {
                clear[at] = true;
                anyClear = true;
                continue;
            }
            // Format_ARGB32 is not premultiplied.
            flat[at] = qRgb((qRed(c) * a + mr * (255 - a) + 127) / 255, (qGreen(c) * a + mg * (255 - a) + 127) / 255,
                            (qBlue(c) * a + mb * (255 - a) + 127) / 255);
        }
    }

    std::unordered_map<QRgb, std::uint32_t> histogram;
    for (std::size_t i = 0; i < flat.size(); ++i)
        if (!clear[i])
            ++histogram[flat[i]];
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto &[rgb, count] : histogram)
        colours.push_back({rgb, count});
    // Fixed order, so that the same picture always gives the same file.
    std::sort(colours.begin(), colours.end(), [](const ColourCount &a, const ColourCount &b) { return a.rgb < b.rgb; });

    const std::size_t room = anyClear ? 255 : 256;
    if (colours.size() <= room) {
        for (const ColourCount &c : colours)
            result.palette.push_back(c.rgb);
    } else {
        result.palette = medianCut(colours, room);
    }
    if (result.palette.empty())
        result.palette.push_back(matte.rgb() | 0xff000000u);

    std::unordered_map<QRgb, std::uint8_t> lookup;
    for (const ColourCount &c : colours)
        lookup[c.rgb] = static_cast<std::uint8_t>(nearest(result.palette, c.rgb));
    if (anyClear) {
        result.transparentIndex = static_cast<int>(result.palette.size());
        result.palette.push_back(matte.rgb() | 0xff000000u);
    }
    result.pixels.resize(flat.size());
    for (std::size_t i = 0; i < flat.size(); ++i)
        result.pixels[i] = clear[i] ? static_cast<std::uint8_t>(result.transparentIndex) : lookup[flat[i]];
    return result;
}

QByteArray encode(const IndexedImage &image)
{
    int tableBits = 1;
    while ((1u << tableBits) < image.palette.size())
        ++tableBits;
    const int minCodeSize = std::max(2, tableBits);

    QByteArray out("GIF89a");
    putWord(out, image.width);
    putWord(out, image.height);
    out.push_back(static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));
    out.push_back(static_cast<char>(image.transparentIndex >= 0 ? image.transparentIndex : 0));
    out.push_back('\0'); // square pixels
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb c = i < static_cast<int>(image.palette.size()) ? image.palette[static_cast<std::size_t>(i)] : 0;
        out.push_back(static_cast<char>(qRed(c)));
        out.push_back(static_cast<char>(qGreen(c)));
        out.push_back(static_cast<char>(qBlue(c)));
    }
    if (image.transparentIndex >= 0) {
        // Graphic control extension: no delay, transparency on.
        out.append("\x21\xF9\x04\x01\x00\x00", 6);
        out.push_back(static_cast<char>(image.transparentIndex));
        out.push_back('\0');
    }
    out.push_back('\x2C');
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, image.width);
    putWord(out, image.height);
    out.push_back('\0'); // no local table, not interlaced
    out.push_back(static_cast<char>(minCodeSize));
    const QByteArray data = lzw(image.pixels, minCodeSize);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        out.push_back(static_cast<char>(n));
        out.append(data.constData() + at, n);
    }
    out.push_back('\0');
    out.push_back('\x3B');
    return out;
}

QImage toImage(const IndexedImage &image)
{
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const int index = image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)
                                           + static_cast<std::size_t>(x)];
            line[x] = index == image.transparentIndex ? 0u : (image.palette[static_cast<std::size_t>(index)] | 0xff000000u);
        }
    }
    return out;
}

} // namespace gif
