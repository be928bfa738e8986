// Leaks inside the font and bus libraries that Qt loads are theirs, not ours. So is
// the weak reference of a Qt guard pointer whose frame an exception crossed without
// clean-up (the application object's test raises through a button's click): its
// count is never taken back, whenever the reference was first made.
extern "C" const char *__lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}
