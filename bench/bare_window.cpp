// The floor the program's start is measured against: a bare Qt window of the main window's size,
// frameless, with nothing in it, shown as soon as the application exists.
#include <QApplication>
#include <QWidget>

namespace {

constexpr int kWidth = 1168;
constexpr int kHeight = 586;

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle("Bare window");
  window.resize(kWidth, kHeight);
  window.show();
  return QApplication::exec();
}
