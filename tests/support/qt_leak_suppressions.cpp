// Widget tests under LeakSanitizer: fontconfig keeps allocations of its own for the life of the
// process (Qt's font database never hands them back), which are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
