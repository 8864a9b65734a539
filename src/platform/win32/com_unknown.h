#pragma once
// Reference counting and QueryInterface for a COM object of ours that implements one interface. The object
// starts with one reference, for its creator, and deletes itself when the last one goes.
#include <windows.h>
#include <unknwn.h>

template <typename Interface>
class ComUnknown : public Interface {
 public:
  explicit ComUnknown(const IID& id) : id_(id) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id == IID_IUnknown || id == id_) {
      *object = static_cast<Interface*>(this);
      this->AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~ComUnknown() = default;

 private:
  const IID& id_;
  LONG references_ = 1;
};
