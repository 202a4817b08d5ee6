// Built into every test binary of a sanitizer build: points LeakSanitizer at the
// suppressions for leaks inside the libraries Qt loads (D-Bus), so that ctest needs no
// environment of its own.
#ifndef LUMORA_LSAN_SUPPRESSIONS
#error "LUMORA_LSAN_SUPPRESSIONS names the suppressions file"
#endif

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" LUMORA_LSAN_SUPPRESSIONS;
}
