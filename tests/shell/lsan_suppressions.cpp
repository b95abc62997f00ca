// OSMesa keeps per-context allocations it never frees; they are not ours to
// find.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libOSMesa.so\nleak:libLLVM\n";
}
