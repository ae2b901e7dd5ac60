#include "ui/controls/button_layer.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QEnterEvent>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>
#include <optional>
#include <thread>

#include "tests/support/qt_application.hpp"
#include "tests/support/temp_home.hpp"
#include "ui/controls/base_dialog.hpp"
#include "ui/controls/button_caption.hpp"
#include "ui/controls/png_button.hpp"

namespace ui {
namespace {

constexpr QSize kWindowSize(160, 100);
enum Code {
  kBackground = 7,
  kNormal = 10,
  kHover = 20,
  kPressed = 30,
  kDisabled = 40,
  kChecked = 50
};

// A whole-window picture whose pixel (x, y) is (x, y, code): every pixel tells where it came from.
QImage CodedImage(int code) {
  QImage image(kWindowSize, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, code));
  }
  return image;
}

// A skinned window with a group of buttons in every look the pane must paint as they would:
// framed, plain, checked with a caption running past its edge, two lying over each other on a
// plate (the upper framed with the window's background as its backdrop), disabled; and two other
// controls, one beside the buttons and one over a button's corner.
class ButtonLayerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { zelvor_test::TestApplication(); }

  void SetUp() override {
    std::filesystem::create_directories(skins_);
    ASSERT_TRUE(CodedImage(kBackground).save(QString::fromStdString((skins_ / "bg.bmp").string())));
    zelvor_test::WriteFile(skins_ / "Main.ini", "[SCREEN]\r\nMain=bg.bmp\r\n");
    window_ = std::make_unique<CBaseDialog>(nullptr, skins_ / "Main.ini", skins_);
    ASSERT_TRUE(window_->InitDialog());
    framed_ = Button({10, 10, 30, 30});
    framed_->SetFrameColor(QColor(0x12, 0x34, 0x56), 0, true);
    plain_ = Button({45, 10, 30, 30});
    captioned_ = Button({80, 10, 30, 30});
    captioned_->SetChecked(true, true);
    captioned_->SetText("MMMMMMMM");
    captioned_->SetTextStyle({.on = true,
                              .pointSize = 14,
                              .normal = Qt::white,
                              .checked = Qt::green,
                              .format = kDefaultTextFormat | kTextNoClip});
    plate_ = Button({5, 45, 55, 45});
    under_ = Button({10, 50, 30, 30});
    over_ = Button({25, 55, 30, 30});
    over_->SetFrameColor(QColor(0xC0, 0x20, 0x20), 0, true);
    over_->SetBackdrop(window_->Background(), over_->pos());  // hides the plate beneath
    disabled_ = Button({80, 50, 30, 30});
    disabled_->setEnabled(false);
    Other({120, 10, 20, 20}, Qt::yellow);   // beside the buttons, within the pane's rectangle
    Other({68, 32, 12, 12}, std::nullopt);  // over the plain button's corner, seen through
    layer_ =
        new ButtonLayer(*window_, {framed_, plain_, captioned_, plate_, under_, over_, disabled_});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  CPngButton* Button(const QRect& place) {
    auto* button = new CPngButton(window_.get());
    button->setGeometry(place);
    button->SetSkinImages(
        place.x(), place.y(),
        {&pictures_[0], &pictures_[1], &pictures_[2], &pictures_[3], &pictures_[4]});
    return button;
  }

  void Other(const QRect& place, std::optional<QColor> colour) {
    auto* other = new QWidget(window_.get());
    other->setGeometry(place);
    if (!colour) return;
    QPalette palette = other->palette();
    palette.setColor(QPalette::Window, *colour);
    other->setPalette(palette);
    other->setAutoFillBackground(true);
  }

  // What the window system was last given to show, and what the window looks like painted anew.
  QImage OnScreen() { return window_->screen()->grabWindow(window_->winId()).toImage(); }
  QImage Painted() { return window_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  bool ScreenIsCurrent() { return OnScreen().convertToFormat(QImage::Format_RGB32) == Painted(); }

  zelvor_test::TempHome home_;
  std::filesystem::path skins_ = home_.ProgramDir() / "Skins";
  QPixmap pictures_[5] = {
      QPixmap::fromImage(CodedImage(kNormal)), QPixmap::fromImage(CodedImage(kHover)),
      QPixmap::fromImage(CodedImage(kPressed)), QPixmap::fromImage(CodedImage(kDisabled)),
      QPixmap::fromImage(CodedImage(kChecked))};
  std::unique_ptr<CBaseDialog> window_;
  ButtonLayer* layer_ = nullptr;
  CPngButton *framed_, *plain_, *captioned_, *plate_, *under_, *over_, *disabled_;
};

TEST_F(ButtonLayerTest, PaintsTheButtonsAsTheyPaintThemselves) {
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  const struct {
    const char* name;
    std::function<void()> make;
  } states[] = {
      {"as made, the plain one focused", [&] { plain_->setFocus(Qt::TabFocusReason); }},
      {"the lower of two raised", [&] { under_->raise(); }},
      {"hovered",
       [&] {
         QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
         QApplication::sendEvent(captioned_, &enter);
       }},
  };
  for (const auto& state : states) {
    layer_->hide();
    state.make();
    const QImage themselves = Painted();
    layer_->show();
    ASSERT_TRUE(layer_->isVisible());
    EXPECT_TRUE(layer_->geometry().contains(QRect(10, 10, 100, 75)));
    EXPECT_EQ(Painted(), themselves) << state.name;
    EXPECT_TRUE(zelvor_test::WaitUntil([&] { return ScreenIsCurrent(); }, 2000)) << state.name;
  }
}

// The pane lies over the buttons: a change it did not hear of would leave the old look on the
// screen.
TEST_F(ButtonLayerTest, EveryChangeOfAButtonsLookReachesTheScreen) {
  plain_->setFocus(Qt::TabFocusReason);  // the framed buttons' frames lie on top
  layer_->show();
  ASSERT_TRUE(zelvor_test::WaitUntil([&] { return ScreenIsCurrent(); }));
  const auto centre = [](QWidget* w) { return w->geometry().center(); };
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"a new frame colour", [&] { framed_->SetFrameColor(Qt::magenta, 0, true); }},
      {"two colours before a paint",
       [&] {
         framed_->SetFrameColor(Qt::red, 0, true);
         framed_->SetFrameColor(Qt::darkGreen, 0, true);
       }},
      {"a new colour and a change elsewhere",
       [&] {
         framed_->SetFrameColor(Qt::blue, 0, true);
         under_->SetChecked(true, true);
       }},
      {"and that change taken back", [&] { under_->SetChecked(false, true); }},
      {"a new colour for a frame under another button",
       [&] { under_->SetFrameColor(Qt::yellow, 0, true); }},
      {"and again", [&] { under_->SetFrameColor(Qt::cyan, 0, true); }},
      {"that frame taken away", [&] { under_->SetFrameColor(QColor(), 0, false); }},
      {"a new colour for a frame with a caption over it",
       [&] { captioned_->SetFrameColor(Qt::darkRed, 0, true); }},
      {"and again", [&] { captioned_->SetFrameColor(Qt::darkBlue, 0, true); }},
      {"a new colour for a focused frame",
       [&] {
         window_->activateWindow();
         framed_->setFocus(Qt::TabFocusReason);
         framed_->SetFrameColor(Qt::white, 0, true);
       }},
      {"and again, once the focus is gone",
       [&] {
         plain_->setFocus(Qt::TabFocusReason);
         framed_->SetFrameColor(Qt::gray, 0, true);
       }},
      {"the frame taken away", [&] { framed_->SetFrameColor(QColor(), 0, false); }},
      {"checked", [&] { plain_->SetChecked(true, true); }},
      {"unchecked, under the other control", [&] { plain_->SetChecked(false, true); }},
      {"hovered",
       [&] { QTest::mouseMove(window_->windowHandle(), centre(under_) - QPoint(8, 8)); }},
      {"pressed",
       [&] { QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, centre(plain_)); }},
      {"released",
       [&] { QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, centre(plain_)); }},
      {"enabled", [&] { disabled_->setEnabled(true); }},
      {"focused",
       [&] {
         window_->activateWindow();
         disabled_->setFocus(Qt::TabFocusReason);
       }},
      {"a caption from another thread",
       [&] { std::thread([&] { captioned_->SetText("W"); }).join(); }},
      {"raised", [&] { under_->raise(); }},
      {"painted in the new stacking",
       [&] {
         // Where the frame of the button that lay above ran, the raised one's picture now shows.
         EXPECT_EQ(Painted().pixel(26, 60) & 0xFFFFFF, qRgb(25, 59, kNormal) & 0xFFFFFFu);
       }},
      {"moved", [&] { over_->move(30, 60); }},
      {"hidden", [&] { framed_->hide(); }},
      {"redrawn", [&] { plain_->Redraw(); }},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_TRUE(zelvor_test::WaitUntil([&] { return ScreenIsCurrent(); }, 2000)) << c.name;
  }
}

// The preview's frame reaches the screen within its tick, framed keys beside others.
TEST_F(ButtonLayerTest, ABatchOfFrameColoursIsOnTheScreenWhenItEnds) {
  plain_->setFocus(Qt::TabFocusReason);  // a focus frame over a frame would repaint it whole
  layer_->show();
  ASSERT_TRUE(zelvor_test::WaitUntil([&] { return ScreenIsCurrent(); }));
  for (const QColor& colour : {QColor(Qt::red), QColor(0x10, 0x20, 0x30), QColor(Qt::white)}) {
    {
      const ButtonLayer::Batch batch(*layer_);
      framed_->SetFrameColor(colour, 0, true);
      over_->SetFrameColor(colour.darker(), 0, true);
    }
    EXPECT_TRUE(ScreenIsCurrent()) << colour.name().toStdString();
  }
}

TEST_F(ButtonLayerTest, ThePointerAndAssistiveTechnologiesReachTheButtonsBeneath) {
  layer_->show();
  int clicks = 0;
  QObject::connect(plain_, &QAbstractButton::clicked, [&] { ++clicks; });
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, plain_->geometry().center());
  EXPECT_EQ(clicks, 1);
  QTest::mouseMove(window_->windowHandle(), framed_->geometry().center());
  EXPECT_TRUE(zelvor_test::WaitUntil([&] { return framed_->IsHovered(); }, 2000));

  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
  QAccessibleInterface* found =
      window->childAt(window_->mapToGlobal(plain_->geometry().center()).x(),
                      window_->mapToGlobal(plain_->geometry().center()).y());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->object(), plain_);
}

}  // namespace
}  // namespace ui
