/*
 * Compares every compiled picture with what Qt decodes from its XPM file, and uses the folder
 * listing to make sure that the two sets match exactly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QString>

#include "qt/CompiledPictures.h"

namespace {

// The first QImage refers to the picture's pixels without copying them, and a conversion to the
// same format copies nothing either, so the pixels must outlive the result. Opaque pictures go
// through RGB32, which ignores the stored alpha.
QImage Shown(const qt::CompiledPicture& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                picture.width * static_cast<int>(sizeof *picture.pixels),
                picture.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32)
      .convertToFormat(QImage::Format_ARGB32);
}

// The pixels made at build time are the ones Qt decodes from each XPM file, and every file has them.
TEST(CompiledPicturesTest, AreTheXpmFilesDecoded) {
  const QDir assets(QStringLiteral(ZOK_ASSETS_DIR));
  QStringList files = assets.entryList({QStringLiteral("*.xpm")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const qt::CompiledPicture& picture : qt::CompiledPictures()) {
    const QString file = QString::fromUtf8(picture.name.data(), static_cast<qsizetype>(picture.name.size())) +
                         (picture.ratio == 2 ? QStringLiteral("@2x.xpm") : QStringLiteral(".xpm"));
    SCOPED_TRACE(file.toStdString());
    // Each match leaves the list, so a second picture for the same file fails here, and whatever
    // remains at the end was never compiled.
    ASSERT_TRUE(files.removeOne(file)) << "no such file, or made twice";
    QImageReader reader(assets.filePath(file), "xpm");
    const QImage decoded = reader.read();
    ASSERT_FALSE(decoded.isNull()) << reader.errorString().toStdString();
    // Compared before the conversion below, which gives both images an alpha channel and would
    // hide a difference.
    EXPECT_EQ(picture.transparent, decoded.hasAlphaChannel());
    EXPECT_EQ(Shown(picture), decoded.convertToFormat(QImage::Format_ARGB32));
  }
  EXPECT_TRUE(files.isEmpty()) << "not made: " << files.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
