// A modal dialog made at run time from an in-memory DLGTEMPLATE (one text,
// one check box, an OK button) and shown with DialogBoxIndirectParamW. Exits
// 44 when it was closed with OK and the check box, set on opening, was still
// read back as checked; 45 for any other close.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr WORD kCheckId = 100;

// Builds the template word by word; items start on DWORD boundaries.
class TemplateWriter {
 public:
  void Word(WORD w) { words_.push_back(w); }
  void Dword(DWORD d) { Word(LOWORD(d)); Word(HIWORD(d)); }
  void Text(const wchar_t* s) {
    do Word(WORD(*s)); while (*s++);
  }
  void AlignDword() {
    if (words_.size() % 2) Word(0);
  }
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom,
            const wchar_t* text) {
    AlignDword();
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);  // extended style
    Word(WORD(x)); Word(WORD(y)); Word(WORD(cx)); Word(WORD(cy));
    Word(id);
    Word(0xFFFF); Word(classAtom);
    Text(text);
    Word(0);  // no creation data
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  std::vector<WORD> words_;
};

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      CheckDlgButton(dialog, kCheckId, BST_CHECKED);
      RECT r = {0, 0, 160, 70};
      MapDialogRect(dialog, &r);
      std::printf("160 x 70 dialog units = %ld x %ld pixels\n", r.right, r.bottom);
      std::fflush(stdout);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, IsDlgButtonChecked(dialog, kCheckId) == BST_CHECKED ? 44 : 46);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 45);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int main() {
  TemplateWriter t;
  t.Dword(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  t.Dword(0);  // extended style
  t.Word(3);   // items
  t.Word(0); t.Word(0); t.Word(160); t.Word(70);
  t.Word(0);  // no menu
  t.Word(0);  // the standard dialog class
  t.Text(L"Probe dialog");
  t.Word(8);
  t.Text(L"MS Shell Dlg");
  t.Item(SS_LEFT, 10, 10, 140, 10, 0xFFFF, 0x0082, L"Press Enter to close.");
  t.Item(BS_AUTOCHECKBOX | WS_TABSTOP, 10, 26, 140, 10, kCheckId, 0x0080, L"A check box");
  t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 55, 48, 50, 14, IDOK, 0x0080, L"OK");

  INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), t.Get(), nullptr,
                                           DialogProc, 0);
  std::printf("dialog result %lld (error %lu)\n", (long long)result, GetLastError());
  return result == -1 || result == 0 ? 2 : int(result);
}
