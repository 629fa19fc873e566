#include "IParse.h"

IParse* CreateParseObject() {
  IParse* parse = nullptr;
  if (FAILED(CoCreateInstance(CLSID_Parse, nullptr, CLSCTX_INPROC_SERVER, IID_IParse, reinterpret_cast<void**>(&parse))))
    return nullptr;
  return parse;
}
