// Linked into every program of a ThreadSanitizer build, so that the build's own tools, the tests and a game started
// by hand all leave out what the sanitizer cannot see. TSAN_OPTIONS, when it is set, is read after these.
extern "C" const char* __tsan_default_options() {
    return "suppressions=" ORLEP_THREAD_SANITIZER_SUPPRESSIONS;
}
