// Leaks inside the font and bus libraries that Qt loads are theirs, not ours.
extern "C" const char *__lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
