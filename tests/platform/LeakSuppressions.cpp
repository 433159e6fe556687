// Sanitized builds: the system's font and sound libraries keep caches they never free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpulse\n";
}
