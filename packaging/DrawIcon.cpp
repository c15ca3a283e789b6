// Draws the application icon at one of the sizes a desktop asks for, from one of our pictures:
//   draw_icon SOURCE SIZE OUTPUT.png
// Whole multiples are drawn pixel for pixel, so the small picture stays crisp; other sizes are
// smoothed, since repeating every second pixel would make the shapes uneven.

#include <QImage>
#include <charconv>
#include <cstdio>
#include <string_view>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: draw_icon SOURCE SIZE OUTPUT.png\n", stderr);
    return 2;
  }
  const QImage source(QString::fromLocal8Bit(argv[1]));
  const std::string_view sizeText = argv[2];
  int size = 0;
  const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (error != std::errc() || end != sizeText.data() + sizeText.size()) size = 0;
  if (source.isNull() || source.width() != source.height() || size <= 0) {
    std::fprintf(stderr, "draw_icon: need a square picture and a size, got %s and %s\n", argv[1], argv[2]);
    return 1;
  }
  const bool wholeMultiple = size % source.width() == 0;
  const QImage icon = source.convertToFormat(QImage::Format_ARGB32)
                          .scaled(size, size, Qt::IgnoreAspectRatio,
                                  wholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation);
  if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "draw_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
