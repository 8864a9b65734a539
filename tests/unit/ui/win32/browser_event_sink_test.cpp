// The WebBrowser control's events as the control raises them (arguments last to first, by reference where
// the control reads an answer back): a new window's page goes to a browser of ours or is cancelled, never
// left to the control's default (a full browser outside the exam's guards).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/win32/browser_event_sink.h"
#include "ui/win32/wide_text.h"

namespace {

// Raises event `id` with `arguments` (given first to last) on `sink`.
void Raise(IDispatch& sink, DISPID id, std::vector<VARIANT> arguments) {
  std::reverse(arguments.begin(), arguments.end());
  DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  sink.Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
}

VARIANT Ref(IDispatch** value) {
  VARIANT v;
  v.vt = VT_BYREF | VT_DISPATCH;
  v.ppdispVal = value;
  return v;
}
VARIANT Ref(VARIANT_BOOL* value) {
  VARIANT v;
  v.vt = VT_BYREF | VT_BOOL;
  v.pboolVal = value;
  return v;
}
VARIANT Number(long value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}
VARIANT Text(BSTR value) {
  VARIANT v;
  v.vt = VT_BSTR;
  v.bstrVal = value;
  return v;
}

BrowserEventHandlers Opening(std::function<IDispatch*()> newWindow) {
  BrowserEventHandlers handlers;
  handlers.newWindow = std::move(newWindow);
  return handlers;
}

struct Sink {
  IDispatch* sink;
  explicit Sink(BrowserEventHandlers handlers) : sink(new BrowserEventSink(std::move(handlers))) {}
  ~Sink() { sink->Release(); }
};

constexpr DISPID kNewWindow2 = 251, kNewWindow3 = 273, kBeforeNavigate2 = 250, kWindowClosing = 263;

}  // namespace

TEST(BrowserEventSink, NewWindowOpensInOurBrowserOrNotAtAll) {
  BSTR url = SysAllocString(L"http://127.0.0.1:10000/test/new-window.html");
  for (DISPID event : {kNewWindow3, kNewWindow2}) {
    Sink ours({});  // stands for the browser of the new window
    int asked = 0;
    Sink sink(Opening([&] {
      ++asked;
      ours.sink->AddRef();
      return ours.sink;
    }));
    IDispatch* window = nullptr;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    auto raise = [&](IDispatch& to) {
      std::vector<VARIANT> arguments{Ref(&window), Ref(&cancel)};
      if (event == kNewWindow3) arguments.insert(arguments.end(), {Number(0), Text(url), Text(url)});
      Raise(to, event, arguments);
    };
    raise(*sink.sink);
    EXPECT_EQ(asked, 1) << event;
    EXPECT_EQ(window, ours.sink) << event;
    EXPECT_EQ(cancel, VARIANT_FALSE) << event;
    if (window) window->Release();

    // No window could be made, or nobody makes one: the page opens none.
    window = nullptr;
    Sink failing(Opening([] { return static_cast<IDispatch*>(nullptr); }));
    raise(*failing.sink);
    EXPECT_EQ(cancel, VARIANT_TRUE) << event;
    cancel = VARIANT_FALSE;
    Sink none({});
    raise(*none.sink);
    EXPECT_EQ(cancel, VARIANT_TRUE) << event;
    EXPECT_EQ(window, nullptr) << event;
  }
  SysFreeString(url);
}

TEST(BrowserEventSink, NavigationsAskAndPageWindowsNameSizeAndCloseThemselves) {
  std::vector<std::string> calls;
  BrowserEventHandlers handlers;
  handlers.beforeNavigate = [&](const std::string& url) {
    calls.push_back("navigate " + url);
    return url.find("drop") == std::string::npos;
  };
  handlers.windowClosing = [&] { calls.push_back("closing"); };
  handlers.titleChanged = [&](const std::string& title) { calls.push_back("title " + title); };
  handlers.windowResized = [&](int width, int height) {
    calls.push_back("size " + std::to_string(width) + " " + std::to_string(height));
  };
  Sink sink(std::move(handlers));

  for (const wchar_t* address : {L"http://127.0.0.1/keep", L"http://127.0.0.1/drop"}) {
    BSTR url = SysAllocString(address);
    VARIANT empty, urlValue = Text(url);
    VariantInit(&empty);
    VARIANT urlRef;
    urlRef.vt = VT_BYREF | VT_VARIANT;
    urlRef.pvarVal = &urlValue;
    VARIANT_BOOL cancel = VARIANT_TRUE;
    Raise(*sink.sink, kBeforeNavigate2, {empty, urlRef, empty, empty, empty, empty, Ref(&cancel)});
    EXPECT_EQ(cancel, std::wstring(address).ends_with(L"drop") ? VARIANT_TRUE : VARIANT_FALSE);
    SysFreeString(url);
  }
  BSTR title = SysAllocString(WideFromUtf8("计算器").c_str());
  Raise(*sink.sink, 113, {Text(title)});
  SysFreeString(title);
  Raise(*sink.sink, 264, {Number(400)});
  Raise(*sink.sink, 265, {Number(300)});
  VARIANT_BOOL isChild = VARIANT_FALSE, cancel = VARIANT_FALSE;
  Raise(*sink.sink, kWindowClosing, {Ref(&isChild), Ref(&cancel)});
  EXPECT_EQ(cancel, VARIANT_TRUE) << "the window is closed by its owner, not by the control";
  const std::vector<std::string> expected{"navigate http://127.0.0.1/keep", "navigate http://127.0.0.1/drop",
                                          "title " + AnsiFromWide(WideFromUtf8("计算器").c_str(), 3), "size 400 -1",
                                          "size -1 300", "closing"};
  EXPECT_EQ(calls, expected);

  // The exam window's own page keeps the control's default for window.close().
  Sink exam(Opening(nullptr));
  cancel = VARIANT_FALSE;
  Raise(*exam.sink, kWindowClosing, {Ref(&isChild), Ref(&cancel)});
  EXPECT_EQ(cancel, VARIANT_FALSE);
}
