// Draws the application icon at the sizes a desktop asks for, from one of our pictures:
//   draw_icon SOURCE SIZE OUTPUT.png          one size, for the Linux desktops
//   draw_icon SOURCE SIZE,SIZE,... OUTPUT.ico every size in one Windows icon file
// Whole multiples are drawn pixel for pixel, so the small picture stays crisp; other sizes are
// smoothed, since repeating every second pixel would make the shapes uneven.
//
// A Windows icon keeps each size below 256 as a 32-bit bitmap with alpha, which every Windows from
// XP on draws, and 256 as PNG, which Vista and later read and XP passes over.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

constexpr int kLargestSize = 256;
constexpr int kSmallestPngSize = 256;

QImage Drawn(const QImage& source, int size) {
  const bool wholeMultiple = size % source.width() == 0;
  return source.convertToFormat(QImage::Format_ARGB32)
      .scaled(size, size, Qt::IgnoreAspectRatio,
              wholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation);
}

// The sizes of a comma-separated list; empty when the list is not one.
std::vector<int> SizesOf(std::string_view text) {
  std::vector<int> sizes;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    int size = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), size);
    if (error != std::errc() || end != item.data() + item.size() || size <= 0) return {};
    sizes.push_back(size);
    if (comma == std::string_view::npos) return sizes;
    text.remove_prefix(comma + 1);
  }
}

void PutLittleEndian(QByteArray& bytes, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// One image of an icon file as a bitmap: its header (twice the height, for the colour rows and the
// mask rows), the colour rows from the bottom up, then the mask, which marks fully transparent
// pixels, in rows padded to four bytes.
QByteArray BitmapEntry(const QImage& image) {
  const int size = image.width();
  const int maskStride = (size + 31) / 32 * 4;
  QByteArray bytes;
  PutLittleEndian(bytes, 40, 4);  // the header's own size
  PutLittleEndian(bytes, static_cast<std::uint32_t>(size), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(2 * size), 4);
  PutLittleEndian(bytes, 1, 2);   // planes
  PutLittleEndian(bytes, 32, 2);  // bits per pixel
  PutLittleEndian(bytes, 0, 4);   // no compression
  PutLittleEndian(bytes, static_cast<std::uint32_t>(size * size * 4 + maskStride * size), 4);
  for (int i = 0; i < 4; ++i) PutLittleEndian(bytes, 0, 4);  // resolution and palette: none
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) PutLittleEndian(bytes, image.pixel(x, y), 4);  // B, G, R, A
  }
  for (int y = size - 1; y >= 0; --y) {
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < size; ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    bytes.append(row);
  }
  return bytes;
}

QByteArray PngEntry(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The icon file: its header, one directory entry per image, then the images in the same order.
QByteArray IconFile(const QImage& source, const std::vector<int>& sizes) {
  std::vector<QByteArray> images;
  for (const int size : sizes) {
    const QImage image = Drawn(source, size);
    images.push_back(size >= kSmallestPngSize ? PngEntry(image) : BitmapEntry(image));
  }
  QByteArray file;
  PutLittleEndian(file, 0, 2);
  PutLittleEndian(file, 1, 2);  // an icon, not a cursor
  PutLittleEndian(file, static_cast<std::uint32_t>(sizes.size()), 2);
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto side = static_cast<std::uint32_t>(sizes[i] % kLargestSize);  // 0 stands for 256
    PutLittleEndian(file, side, 1);
    PutLittleEndian(file, side, 1);
    PutLittleEndian(file, 0, 2);  // no palette
    PutLittleEndian(file, 1, 2);  // planes
    PutLittleEndian(file, 32, 2);
    PutLittleEndian(file, static_cast<std::uint32_t>(images[i].size()), 4);
    PutLittleEndian(file, offset, 4);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const QByteArray& image : images) file.append(image);
  return file;
}

bool WriteIconFile(const QImage& source, const std::vector<int>& sizes, const char* path) {
  const QByteArray bytes = IconFile(source, sizes);
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.constData(), bytes.size());
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: draw_icon SOURCE SIZE OUTPUT.png | draw_icon SOURCE SIZE,SIZE,... OUTPUT.ico\n",
               stderr);
    return 2;
  }
  const QImage source(QString::fromLocal8Bit(argv[1]));
  const std::vector<int> sizes = SizesOf(argv[2]);
  const std::string_view output = argv[3];
  const bool iconFile = output.ends_with(".ico");
  const bool sizesFit = iconFile ? std::ranges::all_of(sizes, [](int size) { return size <= kLargestSize; })
                                 : sizes.size() == 1;
  if (source.isNull() || source.width() != source.height() || sizes.empty() || !sizesFit) {
    std::fprintf(stderr, "draw_icon: need a square picture and %s, got %s and %s\n",
                 iconFile ? "sizes from 1 to 256" : "a size", argv[1], argv[2]);
    return 1;
  }
  const bool written = iconFile ? WriteIconFile(source, sizes, argv[3])
                                : Drawn(source, sizes.front()).save(QString::fromLocal8Bit(argv[3]), "PNG");
  if (!written) {
    std::fprintf(stderr, "draw_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
