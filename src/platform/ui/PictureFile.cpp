#include "platform/ui/PictureFile.h"

#include <QFile>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace ui {

namespace {

// The JPEG library's errors come back here instead of ending the program (its own error
// handler exits): a damaged file is a picture that does not decode. Its warnings (a file
// cut short is decoded as far as it goes) are not printed.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};
void JpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); }
void JpegNoMessage(j_common_ptr) {}

// The colour spaces the library turns into the screen's 32-bit pixels itself; a CMYK file
// is left to the toolkit.
bool TurnsIntoScreenPixels(J_COLOR_SPACE space) {
    return space == JCS_YCbCr || space == JCS_RGB || space == JCS_GRAYSCALE;
}

// What one pass over the file found. Only plain data lives in the frames the library's
// errors jump back to, so the jump skips no destructor.
struct JpegPass {
    int width = 0, height = 0; // the whole picture's, from its header
    bool screenPixels = false;
};

// The header alone (`bits` null), or the picture decoded at `eighths`/8 of its size into
// `bits` (`width` by `height` pixels, `bytesPerLine` apart), which must be the size the
// library gives for that scale. False when the file cannot be read or does not decode.
bool JpegRead(const char* path, int eighths, uchar* bits, int width, int height, qsizetype bytesPerLine,
              JpegPass* pass) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegErrorExit;
    error.manager.output_message = JpegNoMessage;
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    if (ok) {
        pass->width = static_cast<int>(info.image_width);
        pass->height = static_cast<int>(info.image_height);
        pass->screenPixels = TurnsIntoScreenPixels(info.jpeg_color_space);
    }
    if (ok && bits) {
        info.scale_num = static_cast<unsigned>(eighths);
        info.scale_denom = 8;
        // Blue, green, red and a full alpha byte: the screen's 32-bit pixel as it lies in memory.
        info.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&info);
        ok = static_cast<int>(info.output_width) == width && static_cast<int>(info.output_height) == height;
        while (ok && info.output_scanline < info.output_height) {
            JSAMPROW row = bits + bytesPerLine * info.output_scanline;
            if (jpeg_read_scanlines(&info, &row, 1) != 1) ok = false;
        }
        if (ok) jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return ok;
}

// The library's size of a side at `eighths`/8: rounded up.
int JpegScaledSide(int side, int eighths) { return (side * eighths + 7) / 8; }

} // namespace

int PictureFile::EighthsCovering(QSize full, QSize atLeast) {
    // An eighth, a quarter or a half: the scales the library decodes by its fast inverse
    // transforms (3, 5, 6 or 7 eighths take its plain ones, slower than the whole picture).
    for (int eighths = 1; eighths < 8; eighths *= 2)
        if (JpegScaledSide(full.width(), eighths) >= atLeast.width() && JpegScaledSide(full.height(), eighths) >= atLeast.height())
            return eighths;
    return 8;
}

PictureFile PictureFile::Open(const QString& path) {
    PictureFile picture;
    if (path.isEmpty()) return picture;
    picture.path_ = path;
    JpegPass header;
    if (JpegRead(QFile::encodeName(path).constData(), 0, nullptr, 0, 0, 0, &header) && header.screenPixels) {
        picture.jpeg_ = true;
        picture.size_ = QSize(header.width, header.height);
        return picture;
    }
    // Another format, whatever the file's name says: its content names it.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.canRead()) picture.size_ = reader.size();
    if (picture.size_.isEmpty() && reader.canRead()) picture.size_ = reader.read().size();
    return picture;
}

QImage PictureFile::Covering(QSize atLeast) const {
    if (isNull()) return {};
    if (!jpeg_) {
        QImageReader reader(path_);
        reader.setDecideFormatFromContent(true);
        QImage whole = reader.read();
        if (whole.isNull()) return {};
        return whole.convertToFormat(whole.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    const int eighths = EighthsCovering(size_, atLeast);
    QImage image(JpegScaledSide(size_.width(), eighths), JpegScaledSide(size_.height(), eighths), QImage::Format_RGB32);
    if (image.isNull()) return {}; // no memory for it
    JpegPass pass;
    // A file changed since it was opened (another size now) decodes to another size: it is
    // refused, not shown as this picture.
    if (!JpegRead(QFile::encodeName(path_).constData(), eighths, image.bits(), image.width(), image.height(),
                  image.bytesPerLine(), &pass))
        return {};
    return image;
}

} // namespace ui
