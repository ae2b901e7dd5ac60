// A link label (the About box's address): link, visited and hover colours, underlined while the
// pointer is over it, a hand cursor, the address as its tooltip. A click opens the address with
// the desktop's handler; when that fails the user is warned with the reason.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QTimer>

namespace ui {

inline constexpr int kHyperlinkHoverCheckMs = 100;
// What a failed launch reports: no handler for the address could be started.
inline constexpr int kNoAssociation = 31;

// "Unable to open hyperlink:\n\n" and the reason for a shell error code.
QString HyperlinkErrorMessage(int code);

class CHyperLink : public QLabel {
 public:
  enum class Underline { Never = 0, Always = 1, WhileHovering = -1 };

  explicit CHyperLink(QWidget* parent = nullptr);

  // An empty address takes the label's text; an empty text shows the address. Resizes the label
  // to its text and sets the tooltip.
  void SetAddress(const QString& address);
  QString Address() const { return address_; }

  void SetColours(const QColor& link, const QColor& visited, const QColor& hover);
  void SetUnderline(Underline mode);
  void SetAutoSize(bool on);
  // The period at which the pointer is checked while hovering (100 ms).
  void SetHoverCheckInterval(int ms) { hoverTimer_.setInterval(ms); }

  bool Hovering() const { return hover_; }
  bool Visited() const { return visited_; }
  QColor CurrentColour() const;
  bool Underlined() const;

  // Opens the address as a click does; true when it opened.
  bool Open();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void StartHover();
  void EndHover();
  void CheckPointer();
  void FitToText();

  QString address_;
  QColor link_{0, 0, 238};
  QColor visitedColour_{85, 26, 139};
  QColor hoverColour_{255, 0, 0};
  Underline underline_ = Underline::WhileHovering;
  bool autoSize_ = true;
  bool hover_ = false;
  bool visited_ = false;
  QTimer hoverTimer_;
};

}  // namespace ui
