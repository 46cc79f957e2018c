#pragma once
// A page picture as the bill mailer handles it: a bitmap of 1, 4, 8 or 24 bits per pixel with
// its rows padded to whole 4-byte words, and copies of it turned, mirrored, resized or grey.

#include <QImage>
#include <optional>

namespace printing {

class cImage {
public:
    bool Create(int lWidth, int lHeight, int iBitCount);
    // A copy of picture at iBitCount bits (0: the picture's own depth; 16 becomes 24).
    bool CopyStdPicture(const QImage& picture, int& iBitCount);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    int BitCount() const { return bits_; }
    int BytesPerScanLine() const;
    const QImage& image() const { return image_; }
    cImage Greyscale() const;
    cImage Resample(int lWidth, int lHeight) const;
    cImage Mirror(bool Vertical) const;
    // Quarter turns only (90, 180, 270; negative angles count from 360); nothing otherwise.
    std::optional<cImage> Rotate(int Degrees) const;

private:
    QImage image_;
    int bits_ = 0;
};

}  // namespace printing
