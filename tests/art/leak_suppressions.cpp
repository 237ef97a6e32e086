// Tells the leak checker about the font library's process-wide caches, which live until exit.
extern "C" const char* __lsan_default_suppressions();

// Fontconfig keeps its configuration and pattern caches for the life of the process (Cairo's
// text drawing opens them on first use); they are not leaks of this code.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
