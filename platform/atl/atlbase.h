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
#include "ole2.h"

#ifndef _ATL_NO_AUTOMATIC_NAMESPACE
using namespace ATL;
#endif
