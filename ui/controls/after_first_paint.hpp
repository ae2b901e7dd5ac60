// Work that can wait until a window has drawn itself once, so that the window appears first.
#pragma once

#include <QWidget>
#include <chrono>
#include <functional>

namespace ui {

// Where a window is never drawn (covered, or the desktop shows it later), the work runs after
// this long all the same.
inline constexpr std::chrono::milliseconds kFirstPaintPatience{1000};

// Runs `work` once on the widget's thread, queued after its first paint, or after `patience`.
// Dropped when the widget goes first.
void AfterFirstPaint(QWidget& widget, std::function<void()> work,
                     std::chrono::milliseconds patience = kFirstPaintPatience);

}  // namespace ui
