#include "win32/AccessibilityAnnotations.h"

#include <oleacc.h>

#include <iterator>

namespace win32 {
namespace {

// The identifiers of oleacc's interface, written out so that nothing of oleacc or COM is linked:
// both are loaded at run time.
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kName = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kValue = {0x123fe443, 0x211a, 0x4615, {0x95, 0x27, 0xc4, 0x5a, 0x7e, 0x93, 0x71, 0x7a}};

using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);

template <typename Function>
Function Ole32Function(HMODULE ole32, const char* name) {
  return ole32 != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(ole32, name)))
                          : nullptr;
}

class SystemAccessibilityAnnotations final : public AccessibilityAnnotations {
 public:
  void SetName(HWND control, const std::wstring& name) override { Set(control, kName, name); }
  void SetValue(HWND control, const std::wstring& value) override { Set(control, kValue, value); }
  void Clear(HWND control) override {
    if (IAccPropServices* services = Services()) {
      const MSAAPROPID properties[] = {kName, kValue};
      services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                               static_cast<int>(std::size(properties)));
    }
  }

 private:
  void Set(HWND control, const MSAAPROPID& property, const std::wstring& text) {
    if (IAccPropServices* services = Services())
      services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                               text.c_str());
  }

  // Kept for the rest of the run once made; null where the system has none.
  IAccPropServices* Services() {
    if (!loaded_) {
      loaded_ = true;
      const HMODULE ole32 = LoadLibraryW(L"ole32.dll");
      const auto initialize = Ole32Function<CoInitializeExFunction>(ole32, "CoInitializeEx");
      const auto create = Ole32Function<CoCreateInstanceFunction>(ole32, "CoCreateInstance");
      // The thread's apartment is the one the common dialogs want too; one already there is kept.
      if (initialize != nullptr) initialize(nullptr, COINIT_APARTMENTTHREADED);
      if (create != nullptr && FAILED(create(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                             kIAccPropServices, reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
    }
    return services_;
  }

  bool loaded_ = false;
  IAccPropServices* services_ = nullptr;
};

}  // namespace

AccessibilityAnnotations& SystemAnnotations() {
  static SystemAccessibilityAnnotations annotations;
  return annotations;
}

}  // namespace win32
