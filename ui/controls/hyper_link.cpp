/*
 * Draws a text label as a link and opens its address on a left click. Entering or moving over the
 * label starts the hover state and a timer, and the timer polls the pointer until it has left.
 * Painting takes its colour and underline from the hover and visited flags, so a change to either
 * flag is followed by update(). A launch that fails leaves the link unvisited and shows a message.
 */
#include "ui/controls/hyper_link.hpp"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <utility>

#include "platform/launcher.hpp"
#include "platform/qt/prompt_service.hpp"

namespace ui {
namespace {

// The reasons the desktop gives for an address it could not open, by error code.
constexpr std::array<std::pair<int, const char*>, 14> kOpenErrors{{
    {0, "The operating system is out\nof memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied\naccess to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30,
     "The DDE transaction could not\nbe completed because other DDE transactions\nwere "
     "being processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
}};

// A code missing from the table still gives a readable text: 7 becomes "Unknown Error (7)
// occurred."
QString ErrorText(int code) {
  for (const auto& [known, text] : kOpenErrors) {
    if (known == code) return QString::fromLatin1(text);
  }
  return QStringLiteral("Unknown Error (%1) occurred.").arg(code);
}

}  // namespace

QString HyperlinkErrorMessage(int code) {
  return QStringLiteral("Unable to open hyperlink:\n\n") + ErrorText(code);
}

CHyperLink::CHyperLink(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  // Moves must arrive with no button held, so that hover can start again after Open ended it with
  // the pointer still inside.
  setMouseTracking(true);
  hoverTimer_.setInterval(kHyperlinkHoverCheckMs);
  connect(&hoverTimer_, &QTimer::timeout, this, [this] { CheckPointer(); });
}

void CHyperLink::SetAddress(const QString& address) {
  // The order matters: the address may come from the text, then an empty text is filled from the
  // address, and only then is the label measured.
  address_ = address.isEmpty() ? text() : address;
  if (text().isEmpty()) setText(address_);
  setToolTip(address_);
  FitToText();
  update();
}

void CHyperLink::SetColours(const QColor& link, const QColor& visited, const QColor& hover) {
  link_ = link;
  visitedColour_ = visited;
  hoverColour_ = hover;
  update();
}

void CHyperLink::SetUnderline(Underline mode) {
  underline_ = mode;
  update();
}

void CHyperLink::SetAutoSize(bool on) {
  autoSize_ = on;
  FitToText();
}

QColor CHyperLink::CurrentColour() const {
  // Hover wins over visited, so a visited link still shows the hover colour under the pointer.
  return hover_ ? hoverColour_ : visited_ ? visitedColour_ : link_;
}

bool CHyperLink::Underlined() const {
  return underline_ == Underline::Always || (underline_ == Underline::WhileHovering && hover_);
}

bool CHyperLink::Open() {
  // Ends hover first, as the hover colour would otherwise hide the visited colour set below.
  EndHover();
  if (platform::CurrentLauncher().Open(address_.toStdString())) {
    visited_ = true;
    update();
    return true;
  }
  // The launcher only says whether a handler could be started for the address.
  QApplication::beep();
  platform::Prompts().Message(window(), HyperlinkErrorMessage(kNoAssociation),
                              QGuiApplication::applicationDisplayName(),
                              platform::PromptButtons::Ok, platform::PromptIcon::Warning);
  return false;
}

void CHyperLink::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  QFont f = font();
  // The underline goes on a copy of the font, so the label's own font, which FitToText measures,
  // stays unchanged.
  f.setUnderline(Underlined());
  painter.setFont(f);
  painter.setPen(CurrentColour());
  painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

void CHyperLink::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  StartHover();
}

void CHyperLink::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  StartHover();
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
  // The release decides: letting go outside the label after dragging off it opens nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Open();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void CHyperLink::StartHover() {
  // Each mouse move calls this, and restarting the timer every time would keep putting off the
  // pointer check.
  if (hover_) return;
  hover_ = true;
  hoverTimer_.start();
  update();
}

void CHyperLink::EndHover() {
  if (!hover_) return;
  hover_ = false;
  hoverTimer_.stop();
  update();
}

void CHyperLink::CheckPointer() {
  // Compares the global cursor position with the label, so hover ends without relying on a leave
  // event.
  if (!rect().contains(mapFromGlobal(QCursor::pos()))) EndHover();
}

// Keeps the edge the text is aligned to (or the centre) where it was.
void CHyperLink::FitToText() {
  if (!autoSize_) return;
  const QFontMetrics metrics(font());
  const QSize fitted(
      metrics.horizontalAdvance(text()) + contentsMargins().left() + contentsMargins().right(),
      metrics.height() + contentsMargins().top() + contentsMargins().bottom());
  QRect area = geometry();
  const QPoint centre = area.center();
  const Qt::Alignment align = alignment();
  // setSize keeps the top left corner, which is already right for left- and top-aligned text.
  area.setSize(fitted);
  if (align & Qt::AlignRight) {
    // A label at x 10 and 100 wide has its right edge at 109; fitted to 40 it moves to x 70 and
    // still ends at 109.
    area.moveRight(geometry().right());
  } else if (align & Qt::AlignHCenter) {
    // For the same label the centre is 59, so a width of 40 puts the left edge at 39.
    area.moveLeft(centre.x() - fitted.width() / 2);
  }
  if (align & Qt::AlignVCenter) area.moveTop(centre.y() - fitted.height() / 2);
  setGeometry(area);
}

}  // namespace ui
