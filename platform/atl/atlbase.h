// ATL's base: the module, object roots, smart pointers, CComBSTR and CComVariant.
// As in the ATL versions the program was written for, the names are in namespace ATL and
// also visible without it.
#pragma once

#include "atl_bstr.h"
#include "atl_error.h"
#include "atl_module.h"
#include "atl_object_root.h"
#include "atl_ptr.h"
#include "atl_registrar.h"
#include "atl_threading.h"
#include "atl_variant.h"
#include "atlconv.h"
#include "ole2.h"

#include <cassert>

#define ATL_NO_VTABLE
#define ATLASSERT(expression) assert(expression)
// Tracing goes nowhere: the components report through their results, not a debugger.
#define ATLTRACE(...) ((void)0)
#define ATLTRACE2(...) ((void)0)

#ifndef _ATL_NO_AUTOMATIC_NAMESPACE
using namespace ATL;
#endif
