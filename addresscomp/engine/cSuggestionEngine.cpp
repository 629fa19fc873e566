// cSuggestionEngine, data block and empty answers (see cSuggestionEngine.h).
#include "cSuggestionEngine.h"

#include <cstring>

cSuggestionEngine::cSuggestionEngine() { std::memset(&m_data, 0, sizeof m_data); }

const char* cSuggestionEngine::FindSuggestion(cAddressCheck* engine, cAddressCoder* coder, const char* streetLine,
                                              const char* lastLine, const char* mode, SuggestionRecord* output) {
  if (!engine || !coder || !streetLine || !lastLine || !mode || !output) return "";
  Reset();
  std::memset(output, 0, sizeof *output);
  return "";
}

const char* cSuggestionEngine::FindSuggestionNext(cAddressCheck* engine, cAddressCoder* coder,
                                                  SuggestionRecord* output) {
  if (!engine || !coder || !output) return "";
  std::memset(output, 0, sizeof *output);
  return "";
}

void cSuggestionEngine::Reset() { std::memset(m_data.outcome, 0, sizeof m_data.outcome); }

void cSuggestionEngine::SaveInput(SavedInput which, const char* text) {
  char* saved = m_data.savedInputs[which];
  std::memset(saved, 0, kSavedInputWidth);
  if (text) std::strncpy(saved, text, kSavedInputWidth - 1);
}
