#pragma once

#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

namespace ui {

// A picture file read at the size it is shown. A JPEG is decoded by its own scaling (an
// eighth, a quarter or half of its size, at which its decoding does less work) to the
// smallest of those sizes that still covers what is asked, and straight into the screen's
// pixels; any other format the toolkit reads whole. Only the header is read until the
// picture is first drawn.
class PictureFile {
  public:
    PictureFile() = default;
    // The file's picture with its size read from its header alone; null when the file is
    // missing or holds no picture the program can read.
    static PictureFile Open(const QString& path);

    bool isNull() const { return size_.isEmpty(); }
    QString path() const { return path_; }
    QSize size() const { return size_; }
    // The picture at the smallest size it decodes to that covers `atLeast` in both
    // directions (at most its full size), in the screen's 32-bit format; null when the file
    // no longer decodes (removed or damaged since it was opened).
    QImage Covering(QSize atLeast) const;
    // The eighths of its size a JPEG is decoded at to cover `atLeast`: 1, 2, 4 or 8 (whole).
    static int EighthsCovering(QSize full, QSize atLeast);

  private:
    QString path_;
    QSize size_;
    bool jpeg_ = false;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::PictureFile)
