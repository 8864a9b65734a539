// The COM layer's own cost: 100 reads of Paragraphs.Count against the test automation server under Wine,
// through the sessions' path (bounded call, holder, conversion) and through a bare IDispatch::Invoke on the
// same object, in alternating rounds. The difference of the medians is what the layer adds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "automation/com/com_members.h"
#include "automation/model/model_file.h"
#include "automation/word_session.h"
#include "com/test_server.h"

using Clock = std::chrono::steady_clock;

namespace {

// These structs only give the member constants a scope, as in Application::kDocuments; no object
// of them is created.
struct Application {
  COM_MEMBER_CONSTANTS(WordApplication)
};
struct Documents {
  COM_MEMBER_CONSTANTS(WordDocuments)
};
struct Selection {
  COM_MEMBER_CONSTANTS(WordSelection)
};
struct Paragraphs {
  COM_MEMBER_CONSTANTS(WordParagraphs)
};

constexpr int kReads = 100;
// Odd, so that Median picks a true middle sample: 15 / 2 = 7, the eighth smallest.
constexpr int kRounds = 15;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Takes its own copy, so sorting leaves the caller's samples in round order. `values` must not be
// empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Documents.Add on `path`, then the whole story's paragraphs.
ComObject WholeStoryParagraphs(ComObject& application, const char* path) {
  VARIANT arguments[4];
  // All four are initialised first, because the last is passed on still empty and VariantClear
  // below needs valid variants.
  for (VARIANT& argument : arguments) VariantInit(&argument);
  MakeTextVariant(arguments[0], path);
  arguments[1].vt = VT_BOOL;
  arguments[1].boolVal = VARIANT_FALSE;
  arguments[2].vt = VT_I4;
  arguments[2].lVal = 0;
  // Each L in the parameter string stands for one of the four VARIANT pointers that follow, so the
  // two must be changed together.
  application.ReadObject(Application::kDocuments)
      .CallForObject(Documents::kAdd, INVOKE_METHOD, "LLLL", &arguments[0], &arguments[1], &arguments[2],
                     &arguments[3]);
  for (VARIANT& argument : arguments) VariantClear(&argument);
  ComObject selection = application.ReadObject(Application::kSelection);
  // Widens the selection to the whole text first; the paragraphs read from it next depend on what
  // is selected.
  selection.Call(Selection::kWholeStory, INVOKE_METHOD, VT_EMPTY, nullptr, "");
  return selection.ReadObject(Selection::kParagraphs);
}

}  // namespace

int main() {
  if (!RegisterTestServer()) {
    std::fprintf(stderr, "cannot register the test automation server\n");
    return 1;
  }
  WordModel word;
  for (const char* text : {"one", "two", "three"}) word.File("C:\\bench.doc").AddParagraph(text);
  // Written before the server is started below. The path in the model is the same one that is
  // later given to Documents.Add.
  WriteControlFile("word.model", ModelFile::SaveWord(word));
  std::shared_ptr<ComOfficeInstance> instance = ComOfficeInstance::Start({{"Word.Application"}, 30000});
  if (!instance) {
    std::fprintf(stderr, "the test automation server did not start\n");
    UnregisterTestServer();
    return 1;
  }
  std::vector<double> layered, bare;
  {
    // The inner block makes these COM holders go out of scope before the instance is ended below.
    ComObject application(instance, instance->Application());
    ComObject paragraphs = WholeStoryParagraphs(application, "C:\\bench.doc");
    AutomationObject object;
    paragraphs.Call(Paragraphs::kItem, INVOKE_METHOD, VT_EMPTY, nullptr, "\x03", 1);  // warm both paths up
    application.ReadObject(Application::kSelection)
        .Call(Selection::kParagraphs, INVOKE_GET, VT_DISPATCH, &object, "");
    // Nothing here releases `raw`, so `object` has to stay alive until the last round is done.
    IDispatch* raw = object.Interface();
    for (int round = 0; round < kRounds; ++round) {
      // One sample is the time of all 100 reads together. Timing both paths within each round
      // spreads slow drift of the machine over both.
      Clock::time_point start = Clock::now();
      for (int i = 0; i < kReads; ++i) paragraphs.ReadInt(Paragraphs::kCount);
      layered.push_back(Milliseconds(Clock::now() - start));
      start = Clock::now();
      for (int i = 0; i < kReads; ++i) {
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        VARIANT result;
        VariantInit(&result);
        raw->Invoke(Paragraphs::kCount.id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
        // Initialising and clearing the result are part of the bare time, as any caller of Invoke
        // has to do both.
        VariantClear(&result);
      }
      bare.push_back(Milliseconds(Clock::now() - start));
    }
  }
  instance->End(nullptr);
  instance.reset();
  UnregisterTestServer();
  double withLayer = Median(layered);
  double withoutLayer = Median(bare);
  std::printf("%d reads of Paragraphs.Count, median of %d rounds\n", kReads, kRounds);
  std::printf("  through the COM layer  %8.2f ms\n", withLayer);
  std::printf("  bare IDispatch::Invoke %8.2f ms\n", withoutLayer);
  // The figure is for 100 reads: a difference of 10 ms means 0.1 ms per read.
  std::printf("  layer's own cost       %8.2f ms (target <= 10 ms)\n", withLayer - withoutLayer);
  return 0;
}
