/*
 * Checks CPngButton by grabbing what its window shows and comparing single pixels. The fixture
 * puts a 30 by 40 button at (10, 20) in a window filled with a flat backdrop colour and gives it
 * one coded picture per state, so one pixel's colour proves both which picture was drawn and from
 * which offset. Hover, leave and clicks are events sent straight to the button, and each grab
 * paints it afresh, so most tests need no event loop. The exception is the test that calls setters
 * from a worker thread and then waits for the window thread to apply them.
 */
#include "ui/controls/png_button.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <thread>

#include "tests/support/qt_application.hpp"
#include "ui/controls/accessible_controls.hpp"

namespace ui {
namespace {

// The pictures' red is an x of at most 119, so it can't reach the 255 used here. There are no
// alpha bits, so grabbed pixels are masked before they are compared with it.
constexpr QRgb kBackdrop = 0xFF00FF;  // never a colour of the coded pictures
// The code becomes the blue channel of every pixel in that state's picture.
enum Code { kNormal = 10, kHover = 20, kPressed = 30, kDisabled = 40, kChecked = 50 };

// A whole-window picture whose pixel (x, y) is (x, y, code): every pixel tells where it came from.
QPixmap CodedPicture(int code) {
  // A side of 120 keeps each coordinate below 256, so it fits its colour channel unchanged.
  QImage image(120, 120, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, code));
  }
  return QPixmap::fromImage(image);
}

// qRgb() sets the alpha to 0xFF; masking it off matches what ShownAt() returns. Coded(9, 19,
// kNormal) is 0x09130A.
QRgb Coded(int x, int y, int code) {
  return qRgb(x, y, code) & 0xFFFFFF;
}

class PngButtonTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  void SetUp() override {
    QPalette palette = host_.palette();
    // With the automatic fill below, the window paints this colour wherever the button leaves its
    // pixels uncovered.
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackdrop));
    host_.setPalette(palette);
    host_.setAutoFillBackground(true);
    host_.resize(200, 200);
    // The window owns the button and deletes it; button_ only points to it.
    button_ = new CPngButton(&host_);
    button_->setGeometry(10, 20, 30, 40);
    button_->SetSkinImages(10, 20, {&normal_, &hover_, &pressed_, &disabled_, &checked_});
    host_.show();
  }

  // What the window shows where the button lies.
  QImage Shown() { return host_.grab(button_->geometry()).toImage(); }
  // Coordinates count from the button's corner. The grab is of the window, so it includes what the
  // parent paints beneath the button.
  QRgb ShownAt(int x, int y) { return Shown().pixel(x, y) & 0xFFFFFF; }

  void Enter() {
    // The button's local (5, 5) is (15, 25) in the window, as the button lies at (10, 20).
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 25), QPointF(15, 25));
    QApplication::sendEvent(button_, &enter);
  }
  void Leave() {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button_, &leave);
  }

  // The pictures are declared before host_, so they are destroyed after it and outlive the button
  // that was given pointers to them.
  QPixmap normal_ = CodedPicture(kNormal);
  QPixmap hover_ = CodedPicture(kHover);
  QPixmap pressed_ = CodedPicture(kPressed);
  QPixmap disabled_ = CodedPicture(kDisabled);
  QPixmap checked_ = CodedPicture(kChecked);
  QWidget host_;
  CPngButton* button_ = nullptr;
};

TEST_F(PngButtonTest, ShowsThePicturePartStartingOnePixelAboveAndLeftOfItsOrigin) {
  EXPECT_EQ(ShownAt(0, 0), Coded(9, 19, kNormal));
  // The far corner uses the same offset: 29 + 9 = 38 and 39 + 19 = 58.
  EXPECT_EQ(ShownAt(29, 39), Coded(38, 58, kNormal));
  EXPECT_EQ(button_->PictureOrigin(), QPoint(10, 20));
}

TEST_F(PngButtonTest, AButtonHiddenUnderThePointerIsNotHoveredWhenItShowsAgain) {
  Enter();
  EXPECT_TRUE(button_->IsHovered());
  host_.hide();  // the window closes under the pointer: no leave arrives
  host_.show();
  EXPECT_FALSE(button_->IsHovered());
  EXPECT_EQ(ShownAt(3, 3), Coded(12, 22, kNormal));
}

struct LookCase {
  const char* name;
  bool enabled, down, hover, checked;
  int code;
};

TEST_F(PngButtonTest, ChoosesDisabledThenPressedThenHoverThenCheckedThenNormal) {
  const LookCase cases[] = {
      {"normal", true, false, false, false, kNormal},
      {"checked", true, false, false, true, kChecked},
      {"checked and hovered", true, false, true, true, kHover},
      {"pressed while hovered and checked", true, true, true, true, kPressed},
      {"disabled while hovered and checked", false, false, true, true, kDisabled},
      {"disabled while pressed", false, true, false, false, kDisabled},
  };
  for (const LookCase& c : cases) {
    // One button serves all cases, so each sets all four properties anew. setDown() follows
    // setEnabled() because QAbstractButton releases a pressed button when it becomes disabled,
    // which would lose the flag.
    button_->setEnabled(c.enabled);
    button_->setDown(c.down);
    c.hover ? Enter() : Leave();
    button_->SetChecked(c.checked, true);
    EXPECT_EQ(ShownAt(0, 0), Coded(9, 19, c.code)) << c.name;
    EXPECT_EQ(ShownAt(29, 39), Coded(38, 58, c.code)) << c.name;
  }
}

TEST_F(PngButtonTest, ACheckedButtonShowsItsCheckedLookAgainWhenThePointerLeaves) {
  std::vector<bool> normalFlags;
  button_->SetDrawCallback(
      [&](CPngButton&, QPainter&, bool normal) { normalFlags.push_back(normal); });
  button_->SetChecked(true, true);
  Enter();
  EXPECT_EQ(ShownAt(3, 3), Coded(12, 22, kHover));
  Leave();
  EXPECT_EQ(ShownAt(3, 3), Coded(12, 22, kChecked));
  button_->SetChecked(false, true);
  EXPECT_EQ(ShownAt(3, 3), Coded(12, 22, kNormal));
  // Each of the three grabs above paints the button at least once; stopping here also keeps back()
  // and front() off an empty list.
  ASSERT_GE(normalFlags.size(), 3u);
  EXPECT_TRUE(normalFlags.back());
  // The first paint was the hovered look, the last the plain one.
  EXPECT_FALSE(normalFlags.front());
}

// A screen reader hears the button's name (caption, tooltip, or both) and, for a choice, its
// state, also when the change came from a worker thread.
TEST_F(PngButtonTest, AScreenReaderHearsItsNameAndState) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button_);
  ASSERT_NE(face, nullptr);
  // A missing caption leaves the tooltip alone, the mnemonic's ampersand is dropped, two different
  // texts are joined by a colon, and equal ones are said once.
  const struct {
    const char* caption;
    const char* tooltip;
    const char* name;
  } names[] = {
      {"", "A → Key (B)", "A → Key (B)"},
      {"&Apply", "", "Apply"},
      {"A1", "G1 → Key (B)", "A1: G1 → Key (B)"},
      {"Macro", "Macro", "Macro"},
  };
  for (const auto& n : names) {
    button_->SetText(QString::fromUtf8(n.caption));
    button_->SetTooltipText(QString::fromUtf8(n.tooltip));
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), n.name);
  }
  // An explicit name wins over the caption and tooltip still set from the last case.
  button_->setAccessibleName(QStringLiteral("Report rate 500 Hz"));
  EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Report rate 500 Hz");

  EXPECT_EQ(face->role(), QAccessible::Button);
  EXPECT_FALSE(face->state().checkable);
  SetAccessibleRole(*button_, AccessibleRole::Choice);
  EXPECT_EQ(face->role(), QAccessible::RadioButton);
  // No events are processed between the join and the checks, so the new state must be readable as
  // soon as SetChecked() returns.
  std::thread([&] { button_->SetChecked(true, true); }).join();
  EXPECT_TRUE(face->state().checkable);
  EXPECT_TRUE(face->state().checked);
}

TEST_F(PngButtonTest, TheColourFrameIsTwoPixelsInsetByOneAndNothingElse) {
  const QRgb red = 0xFF0000;
  button_->SetFrameColor(QColor::fromRgb(red), 150, true);
  // The value of 150 passed above is held to 100.
  EXPECT_EQ(button_->FrameValue(), 100);
  const QImage shown = Shown();
  const auto at = [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFF; };
  const int w = 30, h = 40;
  for (int i : {0, w / 2}) {  // the outer ring and the middle are untouched
    EXPECT_EQ(at(i, 0), kBackdrop);
    EXPECT_EQ(at(i, h - 1), kBackdrop);
  }
  EXPECT_EQ(at(0, h / 2), kBackdrop);
  EXPECT_EQ(at(w - 1, h / 2), kBackdrop);
  EXPECT_EQ(at(w / 2, h / 2), kBackdrop);
  // The frame covers pixels 1 and 2 from each edge, so (3, 3) is the first one inside it. The
  // backdrop there shows that the picture isn't drawn while the frame is on.
  EXPECT_EQ(at(3, 3), kBackdrop);
  EXPECT_EQ(at(w - 4, h - 4), kBackdrop);
  for (const QPoint p : {QPoint(1, 1), QPoint(2, 2), QPoint(w / 2, 1), QPoint(w / 2, 2),
                         QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(w - 3, h / 2),
                         QPoint(w / 2, h - 2), QPoint(w / 2, h - 3), QPoint(w - 2, h - 2)}) {
    EXPECT_EQ(at(p.x(), p.y()), red) << p.x() << ',' << p.y();
  }

  button_->SetFrameColor(QColor::fromRgb(red), 150, false);
  EXPECT_EQ(ShownAt(w / 2, h / 2), Coded(9 + w / 2, 19 + h / 2, kNormal));
}

// A window that paints a picture as its background, as the skinned windows do.
class PictureWindow final : public QWidget {
 public:
  explicit PictureWindow(QPixmap picture) : picture_(std::move(picture)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Drawn from the window's corner, so a widget's position is also the place in the picture that
    // lies beneath it.
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

// A framed button given the window's picture as its backdrop looks exactly as one that lets the
// window paint beneath it, but the window no longer paints there.
TEST_F(PngButtonTest, AFramedButtonWithTheWindowsBackdropShowsTheSamePixels) {
  const QPixmap background = CodedPicture(kHover);
  PictureWindow window(background);
  window.resize(120, 120);
  auto* button = new CPngButton(&window);
  button->setGeometry(13, 27, 30, 40);
  button->SetSkinImages(13, 27, {&normal_, &hover_, &pressed_, &disabled_, &checked_});
  window.show();
  button->SetFrameColor(QColor::fromRgb(0x123456), 0, true);
  const QImage letThrough = window.grab().toImage();
  EXPECT_FALSE(button->testAttribute(Qt::WA_OpaquePaintEvent));

  button->SetBackdrop(background, button->pos());
  // This attribute tells Qt that the button paints all its pixels itself, so Qt may skip the
  // window beneath; without a backdrop the middle would then be left unpainted.
  EXPECT_TRUE(button->testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_EQ(window.grab().toImage(), letThrough);
  // Grabbed by itself, the button gets nothing from the window's painting, so the pixels inside
  // the frame must come from its own backdrop.
  EXPECT_EQ(button->grab().toImage(), letThrough.copy(button->geometry()));

  // Without its frame the button draws its picture over the window again.
  button->SetFrameColor(QColor(), 0, false);
  EXPECT_FALSE(button->testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_EQ(button->grab().toImage().pixel(5, 5) & 0xFFFFFF, Coded(12 + 5, 26 + 5, kNormal));
}

TEST_F(PngButtonTest, AButtonWithoutPicturesDrawsNothingButItsCaption) {
  button_->SetStateImages({});
  EXPECT_EQ(ShownAt(0, 0), kBackdrop);
  button_->SetText("MMM");
  button_->SetTextStyle({.on = true, .pointSize = 14, .normal = Qt::white});
  const QImage shown = Shown();
  int white = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) white += (shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
  }
  // Glyph shapes depend on the font and their edges are blended, so some fully white pixels are
  // enough.
  EXPECT_GT(white, 0);
}

// The rectangle covered by pixels that are not the backdrop.
QRect Ink(const QImage& image) {
  // Starts as a null rectangle, which the union ignores; an image without ink returns it, and
  // isEmpty() is then true.
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != kBackdrop) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

TEST_F(PngButtonTest, CaptionTakesTheColourOfTheStateAndTurnsAboutTheCentreWhenRotated) {
  // A square gives the caption equal room both ways and puts the centre at (60, 60).
  button_->setGeometry(10, 20, 120, 120);
  button_->SetStateImages({});
  button_->SetText("MMMM");
  button_->SetTextStyle({.on = true, .pointSize = 14, .normal = Qt::white, .hover = Qt::green});
  const QRect flat = Ink(Shown());
  ASSERT_FALSE(flat.isEmpty());
  EXPECT_GT(flat.width(), flat.height());

  Enter();
  const QImage hovered = Shown();
  bool green = false, white = false;
  for (int y = 0; y < hovered.height(); ++y) {
    for (int x = 0; x < hovered.width(); ++x) {
      green |= (hovered.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
      white |= (hovered.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    }
  }
  EXPECT_TRUE(green);
  EXPECT_FALSE(white);
  Leave();

  button_->SetTextRotation(900, true);
  const QRect turned = Ink(Shown());
  ASSERT_FALSE(turned.isEmpty());
  EXPECT_GT(turned.height(), turned.width());
  // The tolerance allows for ink that isn't quite symmetrical about the text's own middle.
  EXPECT_NEAR(turned.center().x(), 60, 4);
  EXPECT_NEAR(turned.center().y(), 60, 4);
}

TEST_F(PngButtonTest, ADoubleClickActsAsTwoClicks) {
  int clicks = 0;
  QObject::connect(button_, &QAbstractButton::clicked, [&] { ++clicks; });
  const QPointF at(5, 5);
  // Qt reports the second press of a double click as MouseButtonDblClick instead of a press, so
  // the button must treat that event as one to count the second click.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    // The buttons still held after the event: a release no longer includes the left one.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, button_->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(button_, &event);
  }
  EXPECT_EQ(clicks, 2);
}

TEST_F(PngButtonTest, SettersFromAWorkerThreadTakeEffectOnTheWindowThread) {
  std::thread worker([&] {
    button_->SetStateImages(ButtonPictures::AllOf(&hover_), false);
    button_->SetChecked(true, true);
    button_->SetText("B1");
    button_->SetTooltipText("G1: Macro");
  });
  worker.join();
  EXPECT_TRUE(button_->IsChecked());
  // The checked flag is readable at once, but the caption arrives only when the window thread
  // handles events. The worker set the tooltip after the caption, yet it gets no wait of its own.
  ASSERT_TRUE(zelvor_test::WaitUntil([&] { return button_->text() == "B1"; }));
  EXPECT_EQ(button_->toolTip(), "G1: Macro");
  EXPECT_EQ(ShownAt(0, 0), Coded(9, 19, kHover));

  // With false, the text given isn't shown as a tooltip.
  button_->SetTooltipText("hidden", false);
  EXPECT_TRUE(button_->toolTip().isEmpty());
}

}  // namespace
}  // namespace ui
