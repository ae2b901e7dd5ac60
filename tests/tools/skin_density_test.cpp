// The pictures for high-density screens: every skin picture also exists as "name@2x" with exactly
// twice the width and height, showing the same window drawn at that size, not enlarged.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cstdlib>

#include "tests/tools/generated_skin.hpp"
#include "tests/tools/skin_names.hpp"

namespace skin_test {
namespace {

const QString kFineSuffix = QStringLiteral("@2x");
constexpr int kSharpStep = 96;  // a step between neighbouring pixels that reads as an edge
// Mean channel difference left by JPEG and the shrinking when both show the same thing.
constexpr double kSameShrunk = 3.0;

const GeneratedSkin& Skin() {
  return GeneratedSkin::Get();
}

QString FineName(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return name.left(dot) + kFineSuffix + name.mid(dot);
}

QStringList SkinPictureFiles() {
  return QDir(Skin().root() + QStringLiteral("/Skins"))
      .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

// Mean difference of the colour channels between the ordinary picture and the finer one shrunk
// to its size.
double MeanDifferenceShrunk(const QImage& ordinary, const QImage& fine) {
  const QImage shrunk =
      fine.scaled(ordinary.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < ordinary.height(); ++y) {
    for (int x = 0; x < ordinary.width(); ++x) {
      const QRgb a = ordinary.pixel(x, y), b = shrunk.pixel(x, y);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
             std::abs(qBlue(a) - qBlue(b));
    }
  }
  return sum / (3.0 * ordinary.width() * ordinary.height());
}

int Luma(QRgb p) {
  return qGray(p);
}

// Sharp steps between the two pixels of each horizontal pair (x, x + 1) with even x. A picture
// enlarged by repeating pixels has none; a smooth enlargement splits every edge into soft steps.
int SharpStepsInsidePairs(const QImage& image) {
  int steps = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      steps += std::abs(Luma(image.pixel(x, y)) - Luma(image.pixel(x + 1, y))) >= kSharpStep;
    }
  }
  return steps;
}

int SharpSteps(const QImage& image) {
  int steps = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x + 1 < image.width(); ++x) {
      steps += std::abs(Luma(image.pixel(x, y)) - Luma(image.pixel(x + 1, y))) >= kSharpStep;
    }
  }
  return steps;
}

TEST(SkinDensities, EveryPictureExistsAtBothDensitiesWithTwiceTheSize) {
  const QStringList files = SkinPictureFiles();
  QStringList ordinary;
  for (const QString& file : files) {
    if (!file.contains(kFineSuffix)) ordinary << file;
  }
  // Every picture the program reads is among them.
  QStringList expected =
      kMainPictures + kCompositePictures + kProfilePictures + LoadedOnlyPictures();
  for (const PanelPicture& p : kPanelPictures) expected << QLatin1String(p.file);
  expected << QStringList{"Arrow.jpg", "main_mask.bmp", "Composite_mask.bmp", "Profile_mask.bmp"};
  for (const QString& file : expected) EXPECT_TRUE(ordinary.contains(file)) << file.toStdString();

  EXPECT_EQ(files.size(), 2 * ordinary.size()) << "a finer picture without an ordinary one";
  for (const QString& file : ordinary) {
    const QImage& picture = Skin().Picture(file);
    const QImage& fine = Skin().Picture(FineName(file));
    ASSERT_FALSE(picture.isNull()) << file.toStdString();
    ASSERT_FALSE(fine.isNull()) << FineName(file).toStdString();
    EXPECT_EQ(fine.size(), picture.size() * 2) << file.toStdString();
  }
}

TEST(SkinDensities, FinerPicturesShowTheSameWindowDrawnNotEnlarged) {
  // Whole windows with text, a slider with its knob, a panel picture with a glyph, a mask.
  for (const char* name :
       {"main_normal.jpg", "main_over.jpg", "key_normal.jpg", "macro2_down.jpg",
        "Profile_normal.jpg", "Arrow.jpg", "3.bmp", "leftdown.bmp", "main_mask.bmp"}) {
    const QString file = QLatin1String(name);
    const QImage& picture = Skin().Picture(file);
    const QImage& fine = Skin().Picture(FineName(file));
    ASSERT_EQ(fine.size(), picture.size() * 2) << name;
    // Everything where it is in the ordinary picture: a shape off by a pixel or two differs at
    // every edge it has.
    EXPECT_LT(MeanDifferenceShrunk(picture, fine), kSameShrunk) << name;
    // Edges drawn sharp at the finer size: many of them fall inside a pair of pixels, where an
    // enlarged picture (pixels repeated or smoothed) has no sharp step at all.
    const int ordinarySteps = SharpSteps(picture);
    EXPECT_GT(ordinarySteps, 0) << name;
    EXPECT_GE(SharpStepsInsidePairs(fine), ordinarySteps / 10)
        << name << ": " << SharpStepsInsidePairs(fine) << " sharp steps inside pairs at 2x, "
        << ordinarySteps << " sharp steps at 1x";
  }
}

}  // namespace
}  // namespace skin_test
