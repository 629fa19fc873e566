// The address component through COM, one core: the 100,000 generated delivery lines parsed
// through IParse with the nine getters the match-key maker reads, beside the peer a user would
// pick, parseLocation of npm parse-address under node on the same lines in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "LocivexContract.h"
#include "windows.h"

namespace {

const std::vector<std::string>& streetLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    std::ifstream in(VANTREL_BENCH_STREET_LINES);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    if (out.empty()) fprintf(stderr, "no lines in %s\n", VANTREL_BENCH_STREET_LINES);
    return out;
  }();
  return lines;
}

// The lines as BSTRs, made once (a client holds its texts as BSTRs already).
const std::vector<BSTR>& streetTexts() {
  static const std::vector<BSTR> texts = [] {
    std::vector<BSTR> out;
    for (const std::string& line : streetLines()) {
      std::u16string wide(line.begin(), line.end());
      out.push_back(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size())));
    }
    return out;
  }();
  return texts;
}

// The component registered into a registry of the run's own, as the program registers it.
IParse* parseObject() {
  static IParse* parse = [] {
    const char* tmp = getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-locivex-XXXXXX";
    if (mkdtemp(folder.data())) setenv("VANTREL_REGISTRY", folder.c_str(), 1);
    CoInitialize(nullptr);
    if (HMODULE module = LoadLibraryA("Locivex.dll")) {
      if (auto registerServer =
              reinterpret_cast<HRESULT (*)()>(reinterpret_cast<void*>(GetProcAddress(module, "DllRegisterServer"))))
        registerServer();
      FreeLibrary(module);
    }
    IParse* object = nullptr;
    if (CoCreateInstance(CLSID_Parse, nullptr, CLSCTX_INPROC_SERVER, IID_IParse, reinterpret_cast<void**>(&object)) !=
        S_OK)
      fprintf(stderr, "the Parse class could not be created\n");
    return object;
  }();
  return parse;
}

void BM_ParseThroughIParse(benchmark::State& state) {
  IParse* parse = parseObject();
  if (!parse) {
    state.SkipWithError("no Parse object");
    return;
  }
  using Getter = HRESULT (STDMETHODCALLTYPE IParse::*)(BSTR*);
  static const Getter getters[] = {&IParse::get_Range,        &IParse::get_PreDirection,     &IParse::get_StreetName,
                                   &IParse::get_Suffix,       &IParse::get_PostDirection,    &IParse::get_SuiteName,
                                   &IParse::get_SuiteNumber,  &IParse::get_PrivateMailboxName,
                                   &IParse::get_PrivateMailboxNumber};
  const std::vector<BSTR>& texts = streetTexts();
  size_t n = 0;
  for (auto _ : state) {
    LONG result = 0;
    parse->Parse(texts[n++ % texts.size()], &result);
    for (Getter getter : getters) {
      BSTR value = nullptr;
      (parse->*getter)(&value);
      benchmark::DoNotOptimize(value);
      SysFreeString(value);
    }
  }
  state.counters["lines/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseThroughIParse)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// The peer's rate over the same lines, from one node run (its own timing loop of two seconds).
void BM_PeerParseAddress(benchmark::State& state) {
  double rate = 0;
  for (auto _ : state) {
    std::string command = std::string(VANTREL_NODE) + " " + VANTREL_PEER_SCRIPT + " " + VANTREL_PARSE_ADDRESS_DIR +
                          " " + VANTREL_BENCH_STREET_LINES;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char row[1024];
      while (fgets(row, sizeof row, pipe)) sscanf(row, "rate %lf", &rate);
      if (pclose(pipe) != 0) state.SkipWithError("the peer (npm parse-address under node) did not run");
    }
  }
  state.counters["peer lines/s"] = rate;
}
BENCHMARK(BM_PeerParseAddress)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
