// The address component through COM, one core: the 100,000 generated delivery lines parsed
// through IParse with the nine getters the match-key maker reads, beside the peer a user would
// pick, parseLocation of npm parse-address under node on the same lines in the same run.
// Checking: the addresses of the synthetic national set verified by the
// engine itself, through the IAddressCheck vtable and through IDispatch::Invoke, with the
// delivery-point, SuiteLink, LACSLink, RBDI and RazidOzizuv data open.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cAddressCheck.h"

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
void registerLocivex() {
  static const bool registered = [] {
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
    return true;
  }();
  (void)registered;
}

IParse* parseObject() {
  static IParse* parse = [] {
    registerLocivex();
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

// The checking benchmarks' data: the synthetic national set of the benchmark's seed with add-on
// data written for it into a folder of the run's own. The set holds the national files only:
// the delivery points of its clean street, high-rise, building and alias addresses go to dpv.txt;
// a firm suite for every fifth high-rise to stelink.txt; a LACSLink conversion from
// "<n> OLD MILL RD" to the low end of every twentieth numbered street record to lacs.txt (and
// those old addresses join the inputs); RBDI flags for 2,000 clean addresses and RazidOzizuv
// suites for 500 high-rise addresses through the engine tests' writers; dph.dte with the set's
// date. No eLOT.
struct CheckInput {
  std::string line, zip;
  BSTR lineText = nullptr, zipText = nullptr;
};

struct CheckData {
  std::string folder;  // the converted data, ending with '/'
  std::vector<CheckInput> inputs;
  std::string error;
};

std::vector<std::string> fieldsOf(const std::string& row) {
  std::vector<std::string> fields;
  std::stringstream columns(row);
  for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
  return fields;
}

bool allDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

BSTR bstrOf(const std::string& text) {
  std::u16string wide(text.begin(), text.end());
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

CheckData makeCheckData() {
  CheckData data;
  const char* tmp = getenv("TMPDIR");
  std::string root = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-locivex-check-XXXXXX";
  if (!mkdtemp(root.data())) {
    data.error = "no folder for the data";
    return data;
  }
  const std::string set = VANTREL_BENCH_NATIONAL_SET, text = root + "/text", folder = root + "/data/";
  if (!run("mkdir -p '" + text + "' '" + folder + "' && cd '" + set +
           "' && cp header.txt counties.txt zips.txt phones.txt streets.txt '" + text + "'")) {
    data.error = "the national set was not copied";
    return data;
  }
  std::ifstream headerFile(set + "/header.txt");
  std::string header;
  std::getline(headerFile, header);
  const std::string date = header.substr(header.find('\t') + 1);

  std::ofstream dpv(text + "/dpv.txt"), suites(text + "/stelink.txt"), lacs(text + "/lacs.txt");
  dpv << "version\tBENCH " << date << "\n";
  std::string rbdi, razid;
  int clean = 0, highRises = 0;
  std::string lastBuilding;
  std::ifstream forms(set + "/truth-forms.tsv");
  for (std::string row; std::getline(forms, row);) {
    std::vector<std::string> f = fieldsOf(row);
    if (f.size() < 6) continue;
    CheckInput input;
    input.line = f[1];
    input.zip = f[2];
    data.inputs.push_back(input);
    if (f[0] != "clean" || !(f[5] == "street" || f[5] == "highrise" || f[5] == "building" || f[5] == "alias"))
      continue;
    const std::string primary = f[1].substr(0, f[1].find(' '));
    if (!allDigits(primary) || !allDigits(f[3])) continue;
    const std::string secondary = f[5] == "highrise" ? f[1].substr(f[1].rfind(' ') + 1) : "";
    dpv << "A\t" << f[2] << "\t" << f[3] << "\t" << primary << "\t" << secondary << "\n";
    if (++clean <= 2000) rbdi += f[2] + "," + f[3] + "," + f[4] + "," + std::to_string(clean % 2) + ";";
    if (f[5] == "highrise") {
      const std::string building = f[2] + " " + primary;
      if (building != lastBuilding && highRises % 5 == 0)
        suites << f[2] << "\t\t" << primary << "\tBENCH FIRM " << highRises << "\tSTE\t" << 100 + highRises << "\n";
      if (building != lastBuilding) ++highRises;
      lastBuilding = building;
      if (highRises <= 500 && secondary.size() < 8)
        razid += "BENCH SUITE " + std::to_string(highRises) + "|STE " + secondary + "|" + f[2] + "|" + f[3] + "|" + f[4] + ";";
    }
  }
  std::ifstream streets(set + "/streets.txt");
  int records = 0, conversions = 0;
  for (std::string row; std::getline(streets, row);) {
    std::vector<std::string> f = fieldsOf(row);
    if (f.size() < 15 || row[0] == '#' || f[5] != "S" || !allDigits(f[6]) || !allDigits(f[13])) continue;
    if (records++ % 20 != 0) continue;
    const std::string old = std::to_string(1000 + conversions++);
    lacs << f[0] << "\tOLD MILL RD\t" << old << "\t\tC\t" << f[0] << "\t" << f[13] << "\t" << f[6] << "\t" << f[2]
         << "\t" << f[1] << "\t" << f[3] << "\t" << f[4] << "\t\t\n";
    CheckInput input;
    input.line = old + " OLD MILL RD";
    input.zip = f[0];
    data.inputs.push_back(input);
  }
  dpv.close();
  suites.close();
  lacs.close();
  const std::string scripts = VANTREL_ENGINE_SCRIPTS;
  if (!run("'" VANTREL_LOCIVEX_CONVERT "' '" + text + "' '" + folder + "' > /dev/null") ||
      !run("/usr/bin/python3 '" + scripts + "/write_rbdi.py' '" + folder + "vkRBDI.dat' '" + rbdi + "' " + date) ||
      !run("/usr/bin/python3 '" + scripts + "/write_razid_ozizuv.py' '" + folder + "vkRazidOzizuv.db' '" + razid + "'")) {
    data.error = "the data were not written";
    return data;
  }
  // dph.dte: the DPV data date in the last 4,184-byte block, day at 80, month at 82, year at 84.
  std::string dates(5000, ' ');
  const std::string ddmmyyyy = date.substr(8, 2) + date.substr(5, 2) + date.substr(0, 4);
  dates.replace(dates.size() - 4184 + 80, ddmmyyyy.size(), ddmmyyyy);
  std::ofstream(folder + "dph.dte", std::ios::binary) << dates;
  // One order for every road, the old LACSLink addresses among the others.
  std::shuffle(data.inputs.begin(), data.inputs.end(), std::mt19937(7));
  for (CheckInput& input : data.inputs) {
    input.lineText = bstrOf(input.line);
    input.zipText = bstrOf(input.zip);
  }
  data.folder = folder;
  return data;
}

const CheckData& checkData() {
  static const CheckData data = makeCheckData();
  return data;
}

// The outputs every road reads after each verification, as a list service reads them back.
const char16_t* const kOutputs[] = {u"Address", u"Suite",   u"City",    u"State",        u"Zip",
                                    u"Plus4",   u"ErrorCode", u"Results", u"DPVFootnotes", u"RBDI"};
enum { kOutputCount = sizeof kOutputs / sizeof kOutputs[0] };

void addCheckCounters(benchmark::State& state) {
  state.counters["addresses/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CheckByTheEngine(benchmark::State& state) {
  const CheckData& data = checkData();
  if (!data.error.empty()) {
    state.SkipWithError(data.error.c_str());
    return;
  }
  cAddressCheck engine;
  using Path = void (cAddressCheck::*)(const char*);
  for (Path path : {&cAddressCheck::SetPathToUSFiles, &cAddressCheck::SetPathToDPVFiles,
                    &cAddressCheck::SetPathToSuiteLinkDataFiles, &cAddressCheck::SetPathToLACSLinkDataFiles,
                    &cAddressCheck::SetPathToRazidOzizuvDataFiles, &cAddressCheck::SetPathToRBDIFiles})
    (engine.*path)(data.folder.c_str());
  if (engine.InitializeDataFiles() != 0 || engine.IsDpvMissing() || engine.IsSuiteLinkMissing() ||
      engine.IsLacsLinkMissing() || !engine.IsRbdiAvailable() || !engine.IsRazidOzizuvAvailable()) {
    state.SkipWithError(engine.GetInitializeErrorString());
    return;
  }
  using Getter = const char* (cAddressCheck::*)();
  static const Getter getters[kOutputCount] = {
      &cAddressCheck::GetAddress, &cAddressCheck::GetSuite,     &cAddressCheck::GetCity,   &cAddressCheck::GetState,
      &cAddressCheck::GetZip,     &cAddressCheck::GetPlus4,     &cAddressCheck::GetErrorCode,
      &cAddressCheck::GetResults, nullptr,                      &cAddressCheck::GetRBDI};
  size_t n = 0, verified = 0;
  for (auto _ : state) {
    const CheckInput& input = data.inputs[n++ % data.inputs.size()];
    engine.ClearProperties();
    engine.SetAddress(input.line.c_str());
    engine.SetZip(input.zip.c_str());
    verified += engine.VerifyAddress();
    for (Getter getter : getters) benchmark::DoNotOptimize(getter ? (engine.*getter)() : engine.GetDPVFootnotes());
  }
  addCheckCounters(state);
  state.counters["verified %"] = 100.0 * double(verified) / double(state.iterations());
  state.counters["DPV confirmed %"] =
      100.0 * double(engine.GetCassCounter(CassSummaryRecord::kDpvConfirmed)) / double(state.iterations());
  state.counters["LACSLink converted"] = engine.GetCassCounter(CassSummaryRecord::kLacsReturnA);
}
BENCHMARK(BM_CheckByTheEngine)->Iterations(100000)->Unit(benchmark::kMicrosecond);

IAddressCheck* openCheckObject() {
  registerLocivex();
  IAddressCheck* check = nullptr;
  if (CoCreateInstance(CLSID_AddressCheck, nullptr, CLSCTX_INPROC_SERVER, IID_IAddressCheck,
                       reinterpret_cast<void**>(&check)) != S_OK)
    return nullptr;
  BSTR folder = bstrOf(checkData().folder);
  for (auto path : {&IAddressCheck::put_PathToUSFiles, &IAddressCheck::put_PathToDPVDataFiles,
                    &IAddressCheck::put_PathToSuiteLinkDataFiles, &IAddressCheck::put_PathToLACSLinkDataFiles,
                    &IAddressCheck::put_PathToRazidOzizuvDataFiles, &IAddressCheck::put_PathToRBDIFiles})
    (check->*path)(folder);
  SysFreeString(folder);
  LocivexErrorCodes status = ErrorUnknown;
  check->InitializeDataFiles(&status);
  if (status != NoError) {
    check->Release();
    return nullptr;
  }
  return check;
}

void BM_CheckThroughTheVtable(benchmark::State& state) {
  if (!checkData().error.empty()) {
    state.SkipWithError(checkData().error.c_str());
    return;
  }
  IAddressCheck* check = openCheckObject();
  if (!check) {
    state.SkipWithError("no AddressCheck object on the data");
    return;
  }
  using Getter = HRESULT (STDMETHODCALLTYPE IAddressCheck::*)(BSTR*);
  static const Getter getters[kOutputCount] = {
      &IAddressCheck::get_Address, &IAddressCheck::get_Suite,     &IAddressCheck::get_City,
      &IAddressCheck::get_State,   &IAddressCheck::get_Zip,       &IAddressCheck::get_Plus4,
      &IAddressCheck::get_ErrorCode, &IAddressCheck::get_Results, &IAddressCheck::get_DPVFootnotes,
      &IAddressCheck::get_RBDI};
  const std::vector<CheckInput>& inputs = checkData().inputs;
  size_t n = 0, verified = 0;
  for (auto _ : state) {
    const CheckInput& input = inputs[n++ % inputs.size()];
    check->ClearProperties();
    check->put_Address(input.lineText);
    check->put_Zip(input.zipText);
    LONG result = 0;
    check->VerifyAddress(&result);
    verified += result;
    for (Getter getter : getters) {
      BSTR value = nullptr;
      (check->*getter)(&value);
      benchmark::DoNotOptimize(value);
      SysFreeString(value);
    }
  }
  check->Release();
  addCheckCounters(state);
  state.counters["verified %"] = 100.0 * double(verified) / double(state.iterations());
}
BENCHMARK(BM_CheckThroughTheVtable)->Iterations(100000)->Unit(benchmark::kMicrosecond);

void BM_CheckThroughInvoke(benchmark::State& state) {
  if (!checkData().error.empty()) {
    state.SkipWithError(checkData().error.c_str());
    return;
  }
  IAddressCheck* check = openCheckObject();
  IDispatch* script = nullptr;
  if (!check || check->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&script)) != S_OK) {
    if (check) check->Release();
    state.SkipWithError("no AddressCheck object on the data");
    return;
  }
  check->Release();
  // A script host asks for each name's DISPID once and keeps it.
  auto dispid = [script](const char16_t* name) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    script->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    return id;
  };
  const DISPID clear = dispid(u"ClearProperties"), address = dispid(u"Address"), zip = dispid(u"Zip"),
               verify = dispid(u"VerifyAddress");
  DISPID outputs[kOutputCount];
  for (int i = 0; i < kOutputCount; ++i) outputs[i] = dispid(kOutputs[i]);
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  DISPID putId = DISPID_PROPERTYPUT;
  auto put = [&](DISPID id, BSTR text) {
    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_BSTR;
    argument.bstrVal = text;
    DISPPARAMS parameters = {&argument, &putId, 1, 1};
    script->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr, nullptr);
  };
  const std::vector<CheckInput>& inputs = checkData().inputs;
  size_t n = 0, verified = 0;
  for (auto _ : state) {
    const CheckInput& input = inputs[n++ % inputs.size()];
    VARIANT result;
    VariantInit(&result);
    script->Invoke(clear, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr);
    VariantClear(&result);
    put(address, input.lineText);
    put(zip, input.zipText);
    script->Invoke(verify, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr);
    verified += result.vt == VT_I4 ? result.lVal : 0;
    VariantClear(&result);
    for (DISPID output : outputs) {
      script->Invoke(output, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
      benchmark::DoNotOptimize(result.bstrVal);
      VariantClear(&result);
    }
  }
  script->Release();
  addCheckCounters(state);
  state.counters["verified %"] = 100.0 * double(verified) / double(state.iterations());
}
BENCHMARK(BM_CheckThroughInvoke)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
