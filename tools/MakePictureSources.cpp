// Turns the XPM pictures into a C++ source of ready pixels, so that the Qt program decodes nothing
// when it starts. Qt's own XPM reader does the decoding here, so the pixels are the ones the program
// would have decoded itself.
//
// Usage: make_picture_sources OUTPUT.cpp PICTURE.xpm...
// A file named "NAME@2x.xpm" is the picture NAME drawn for two device pixels to a logical one.

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSaveFile>
#include <QSize>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr char kFineSuffix[] = "@2x";

struct Entry {
  QString name;
  int ratio;
  QString array;
  QSize size;
  bool transparent;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_picture_sources OUTPUT.cpp PICTURE.xpm...\n");
    return 2;
  }
  QString text;
  QTextStream out(&text);
  out << "// Made at build time from the XPM pictures; not to be edited.\n"
         "#include \"qt/CompiledPictures.h\"\n\n"
         "namespace qt {\nnamespace {\n\n";
  QList<Entry> entries;
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    QImageReader reader(path, "xpm");
    reader.setAutoDetectImageFormat(false);
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
      std::fprintf(stderr, "make_picture_sources: cannot read %s: %s\n", argv[i],
                   qPrintable(reader.errorString()));
      return 1;
    }
    QString name = QFileInfo(path).completeBaseName();
    const bool fine = name.endsWith(QLatin1String(kFineSuffix));
    if (fine) name.chop(static_cast<int>(sizeof kFineSuffix) - 1);
    const Entry entry{name, fine ? 2 : 1, QStringLiteral("kPixels%1").arg(i), decoded.size(),
                      decoded.hasAlphaChannel()};
    // Without transparent pixels Qt decodes to RGB32, whose words are ARGB32's with an opaque alpha.
    const QImage pixels = decoded.convertToFormat(QImage::Format_ARGB32);
    out << "// " << QFileInfo(path).fileName() << "\n";
    out << "const std::uint32_t " << entry.array << "[] = {";
    for (int y = 0; y < pixels.height(); ++y) {
      const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
      for (int x = 0; x < pixels.width(); ++x) {
        if ((y * pixels.width() + x) % 8 == 0) out << "\n   ";
        out << " 0x" << QString::number(row[x], 16).rightJustified(8, QLatin1Char('0')) << "u,";
      }
    }
    out << "\n};\n\n";
    entries.append(entry);
  }
  out << "const CompiledPicture kPictures[] = {\n";
  for (const Entry& entry : entries)
    out << "    {\"" << entry.name << "\", " << entry.ratio << ", " << entry.size.width() << ", "
        << entry.size.height() << ", " << (entry.transparent ? "true" : "false") << ", " << entry.array
        << "},\n";
  out << "};\n\n}  // namespace\n\n"
         "std::span<const CompiledPicture> CompiledPictures() {\n  return kPictures;\n}\n\n"
         "}  // namespace qt\n";
  out.flush();

  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
    std::fprintf(stderr, "make_picture_sources: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
