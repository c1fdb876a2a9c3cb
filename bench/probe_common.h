#pragma once
// What the start-up probes report to the timer: one line when the first window
// is on the screen, one with the resident memory once the program is at rest.
#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace probe {

inline long ResidentKilobytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

inline void Say(const char* what, long value = 0) {
  std::printf("%s %ld\n", what, value);
  std::fflush(stdout);
}

// Returns once the window system has mapped and exposed the window.
inline void WaitUntilExposed(QWidget* window) {
  while (!window->windowHandle() || !window->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  QCoreApplication::processEvents();  // the paint that follows the expose
}

}  // namespace probe
