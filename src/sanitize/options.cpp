// Run-time settings of the checked build (TENDRELIA_SANITIZE), linked into the program and
// every test so that a plain `ctest` in that build applies them. The environment variables
// ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still override them.

extern "C" {

const char* __asan_default_options()
{
    // allow_user_segv_handler=0 keeps the sanitizer's own report on a crash, which Qt Test's
    // signal handler would replace by the signal's name. intercept_tls_get_addr=0 avoids a
    // fault of the leak checker itself in the runtimes of this generation (it misreads a
    // thread's dynamic TLS block on current glibc and dies with "Tracer caught signal 11").
    return "detect_leaks=1:allow_user_segv_handler=0:intercept_tls_get_addr=0:"
           "strict_init_order=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" TENDRELIA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
}
