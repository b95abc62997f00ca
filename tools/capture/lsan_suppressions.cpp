// OSMesa, LLVM and fontconfig keep per-process allocations they never free;
// they are not ours to find.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libOSMesa.so\nleak:libfontconfig.so\nleak:libLLVM\n";
}
