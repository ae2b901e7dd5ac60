// Widget tests under LeakSanitizer: fontconfig keeps allocations of its own for the life of the
// process (Qt's font database never hands them back), and so does libdbus for the session-bus
// connection Qt's X11 platform opens for assistive technologies; neither is a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
